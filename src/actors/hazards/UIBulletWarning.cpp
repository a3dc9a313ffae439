/*
 * Shows an alarm at one side of the screen and then spawns a missile beyond that edge. OnSpawned
 * picks the side once, and that choice decides the mirroring, the x after camera moves, the launch
 * point and the missile's template. Shoot follows the end of the shake, or, with needListener, is
 * left to the users of the level's warning list.
 */
#include "actors/hazards/UIBulletWarning.h"

#include "actors/hero/PlayerController.h"
#include "core/configs/LevelConfig.h"
#include "core/events/MsgType.h"
#include "engine/pool/Pool.h"
#include "engine/tween/Shake.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"

namespace {
constexpr float popInScale = 4;
}

AUTHORABLE(UIBulletWarning);

void UIBulletWarning::Describe(Type<UIBulletWarning>& type) {
    using Warning = UIBulletWarning;
    type.Required("missileTemplate", &Warning::missileTemplate).Field("bulletOffset", &Warning::bulletOffset);
    type.Required("ui", &Warning::ui).Required("uitransform", &Warning::uitransform).Field("shake", &Warning::shake);
    type.Field("time", &Warning::time)
        .Field("followSpeed", &Warning::followSpeed)
        .Field("needListener", &Warning::needListener);
}

void UIBulletWarning::OnSpawned() {
    // The object must already stand at its edge when this runs, because the side is read from its
    // position and not looked at again.
    isReverse = Object().Position().x < SimpleCameraController::Instance().Object().Position().x;
    Object().SetLocalScale({isReverse ? -1 : 1, 1});  // Its arrow points to the edge.
    SoundManager::Instance().Play("bulletalarm");
    Listen(MsgType::CameraMove, &UIBulletWarning::OnCameraMove);
    uitransform->SetLocalScale(popInScale);
    Scale(uitransform, 1, 0.1f).Ease(Ease::InQuad).Unscaled();

    LevelManager& level = LevelManager::Instance();
    const float levelTime = level.Config().bulletSpawnTime;
    // Clears any displacement left by an earlier shake, so that this one starts from the centre.
    ui->SetLocalPosition({0, 0});
    const Tween alarm = ShakePosition(ui, levelTime != 0 ? levelTime : time, {.strength = 2 * shake, .vibrato = 60});
    if (needListener)
        level.bulletWarningList.emplace_back(*this);
    else
        alarm.OnComplete([this] { Shoot(); });
}

void UIBulletWarning::OnFrame() {
    // At a followSpeed of 3 a frame of 0.02 s moves it 0.06 at most, so a quick hero can outrun
    // it.
    if (const Ref<PlayerController> hero = CurrentHero())
        Object().SetY(MoveTowards(Object().Position().y, hero->Position().y, followSpeed * Time::Delta()));
}

void UIBulletWarning::OnCameraMove() {
    Object().SetX(SimpleCameraController::Instance().GetBulletSpawnX(isReverse));
}

void UIBulletWarning::Shoot() {
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const float x = isReverse ? camera.GetScreenLeft() - bulletOffset : camera.GetScreenRight() + bulletOffset;
    const Template missile = isReverse ? Template::Named(missileTemplate.Name() + "_R") : missileTemplate;
    // The missile starts at the height the warning has reached, not at the hero's.
    Pool::Named("Misc").Spawn(missile, Vec2(x, Object().Position().y));
    Despawn(Object());
}
