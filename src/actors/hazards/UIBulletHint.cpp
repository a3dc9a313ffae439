/*
 * Slides a marker towards the hero's height until its time is up, then spawns a warning in the
 * same place and despawns itself. The height changes every frame, the x only when the camera
 * moves.
 */
#include "actors/hazards/UIBulletHint.h"

#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"

AUTHORABLE(UIBulletHint);

void UIBulletHint::Describe(Type<UIBulletHint>& type) {
    type.Field("time", &UIBulletHint::time).Field("followSpeed", &UIBulletHint::followSpeed);
}

void UIBulletHint::OnSpawned() {
    Listen(MsgType::CameraMove, &UIBulletHint::OnCameraMove);
    After(time, &UIBulletHint::OnComplete);
}

void UIBulletHint::OnFrame() {
    const Ref<PlayerController> hero = CurrentHero();
    if (!hero) return;
    const LevelManager& level = LevelManager::Instance();
    // A hero outside the level's spawn heights draws the marker no further than the nearer limit.
    const float target = std::clamp(hero->Position().y, level.spawnMinY, level.spawnMaxY);
    Object().SetY(MoveTowards(Object().Position().y, target, followSpeed * Time::Delta()));
}

void UIBulletHint::OnCameraMove() {
    Object().SetX(SimpleCameraController::Instance().GetBulletSpawnX(false));
}

void UIBulletHint::OnComplete() {
    Pool::Named("FloatUI").Spawn(Template::Named("BulletWarning"), Object().Position());
    Despawn(Object());
}
