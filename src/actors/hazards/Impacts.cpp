/*
 * Works out how hard a hero hits, looks for things in the way and makes them react. ProbeAhead
 * hands each collider to the caller's callback, and the helpers below it fetch the component they
 * need from the struck object before acting on it.
 */
#include "actors/hazards/Impacts.h"

#include "actors/hazards/ExplosiveController.h"
#include "actors/hazards/LaserController.h"
#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "engine/physics/Physics.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/flow/SlowMotion.h"
#include "run/tiles/CoinTile.h"
#include "sound/SoundManager.h"

namespace {
constexpr float giantStrength = 2;
constexpr float longestCrumble = 0.1f;
}  // namespace

float CrashSpeed(const PlayerController& hero) {
    // While a dash is stopping, the dash speed counts instead of the current one, and the giant's
    // doubling is skipped.
    if (hero.IsDashStopping()) return hero.DashSpeed() * hero.SpeedModifier();
    // At speed 8 with a modifier of 1.5, a giant that is not dashing hits with 2 * 8 * 1.5 = 24,
    // and a dashing one with 12.
    const float strength = hero.IsPowerupEx() && !hero.IsDashing() ? giantStrength : 1;
    return strength * hero.Speed() * hero.SpeedModifier();
}

void ProbeAhead(const SceneObject& caster, std::span<const Ref<SceneObject>> points, Vec2 direction, float length,
                LayerMask layers, const std::function<void(Collider&)>& onHit) {
    for (const Ref<SceneObject>& point : points) {
        if (!caster.IsActive()) return;  // An earlier hit has blown it up.
        if (const RayHit hit = Physics::RayCast(point->Position(), Normalized(direction), length, layers, &caster))
            onHit(*hit.collider);
    }
}

bool BurstBubble(SceneObject& target, EDestructReason reason) {
    CoinTile* bubble = target.Get<CoinTile>();
    if (!bubble) return false;
    if (bubble->HasRewards()) MyDebug::SlowDown(0.1f, 0.2f);
    bubble->DoBumpAll(reason);
    return true;
}

bool SetOffDrum(SceneObject& target) {
    ExplosiveController* drum = target.Get<ExplosiveController>();
    if (drum) drum->Explode();
    return drum != nullptr;
}

void PutOutLaser(SceneObject& target, EDestructReason reason) {
    LaserController* laser = target.Get<LaserController>();
    if (!laser) return;
    // Sent before Hide, which may still return early and leave the beam as it is.
    MsgType::CrashLaser.Broadcast(reason);
    laser->Hide();
}

float CrumbleDelay() {
    return Chance().Range(0.0f, longestCrumble);
}

void ShowExplosion(const Template& effect, Vec2 centre) {
    SimpleCameraController::Instance().ShakeScreen(0.5f, 0.1f);
    SpawnEffect(effect, centre);
    SoundManager::Instance().Play("explosion");
}
