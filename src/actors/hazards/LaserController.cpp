/*
 * Keeps a beam fitted to whatever blocks it. On each late frame one ray from the emitter finds the
 * reach, and FitBeam applies the length to the line, the glow and the collider. Show and Hide
 * switch the beam, and the collider's enabled flag records whether it is lit. The quiver and the
 * fade share one tween on the emitter's x scale, so each ends the other before it starts.
 */
#include "actors/hazards/LaserController.h"

#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"

namespace {

constexpr float groundDepth = 1;
/// The glow is a quarter of a unit long at scale 1.
constexpr float glowsPerUnit = 4;

// A giant blocks the beam except while it dashes or is stopping a dash. For other heroes the ray
// uses hitLayer alone.
bool StopsBeams(const PlayerController* hero) {
    return hero && hero->IsPowerupEx() && !hero->IsDashing() && !hero->IsDashStopping();
}

}  // namespace

AUTHORABLE(LaserController);

void LaserController::Describe(Type<LaserController>& type) {
    using Laser = LaserController;
    type.Required("lr", &Laser::lr)
        .Required("glow", &Laser::glow)
        .Required("hitPS", &Laser::hitPS)
        .Required("col", &Laser::col);
    type.Field("maxLength", &Laser::maxLength).Field("hitLayer", &Laser::hitLayer).Field("curve", &Laser::curve);
}

void LaserController::OnSpawned() {
    Show();
    LevelManager::Instance().laserList.Add(*this);
}

void LaserController::OnDespawned() {
    LevelManager::Instance().laserList.Remove(*this);
}

void LaserController::OnStart() {
    lr->sortingLayer = SortingLayer::Laser;
    lr->sortingOrder = 1;
    hitPlayerOnAwake = hitPS->playOnAwake;
    if (col->IsEnabled()) Shake();
}

void LaserController::OnLateFrame() {
    const Vec2 origin = lr->Object().Position(), direction = Object().Up();
    const bool meetsHero = StopsBeams(CurrentHero().Get());
    const RayHit hit =
        Physics::RayCast(origin, direction, maxLength, meetsHero ? hitLayer | Layers::Mask({"Player"}) : hitLayer);
    const float reach = hit ? hit.distance : maxLength;
    hitPS->Object().SetPosition(origin + direction * reach);
    // Ground met at 12 gives a beam of 13, sunk one unit into it, while the hit particles stay at
    // 12.
    FitBeam(reach + (hit && hit.Object().tag == Tag::Ground ? groundDepth : 0));
}

void LaserController::FitBeam(float length) {
    const SceneObject& emitter = lr->Object();
    lr->SetPoint(0, emitter.Position());
    lr->SetPoint(1, emitter.Position() + Object().Up() * length);
    glow->Object().SetLocalScale({glow->Object().LocalScale().x, length * glowsPerUnit});
    // A box grows from its middle, so it is shifted by half the length to begin at the emitter:
    // 6.5 for a beam of 13.
    col->SetOffset(emitter.LocalPosition() + Vec2(0, length / 2));
    col->SetSize({col->Size().x, length});
}

void LaserController::Show() {
    lr->SetEnabled(true);
    glow->SetEnabled(true);
    col->SetEnabled(true);
    Shake();
    if (hitPlayerOnAwake) hitPS->Play();
}

void LaserController::Hide() {
    // A beam that is already out stops here, so a second call neither restarts the fade nor
    // repeats the sound.
    if (!col->IsEnabled() || SimpleCameraController::Instance().IsOffScreenRight(lr->Object().Position())) return;
    Fade();
    // The collider goes at once, although the line takes 0.4 s to fade.
    col->SetEnabled(false);
    hitPS->Stop();
    SoundManager::Instance().Play("laseroff");
}

void LaserController::OnTileEvent(ETileEvent eventType) {
    if (ClearsHazards(eventType) && Object().IsActive()) Hide();
}

void LaserController::Shake() {
    RestoreThickness();
    shakeTween = ScaleX(lr, 0.7f, 0.05f).Ease(Ease::InOutSine).Yoyo();
}

void LaserController::Fade() {
    RestoreThickness();
    shakeTween = ScaleX(lr, 0, 0.4f).Ease(curve).Unscaled();
}

void LaserController::RestoreThickness() {
    // A tween killed midway leaves the scale wherever it was, so it is set back to 1 before the
    // next one starts.
    shakeTween.Kill();
    lr->Object().SetLocalScale(1);
}
