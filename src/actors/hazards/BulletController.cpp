/*
 * Flies a missile from spawn to despawn. Each fixed step steers it by its kind: a bumped one
 * probes for targets ahead, a curved one swings up and down, and a reverse one with acceleration
 * chases the hero. Each frame checks whether it has gone too far or, once bumped, should explode.
 * Spawning resets the state left from an earlier flight and enters it in the level's bullet list;
 * despawning takes it out again.
 */
#include "actors/hazards/BulletController.h"

#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/tiles/TileController.h"
#include "sound/SoundManager.h"
#include "ui/motion/AutoRotate.h"

namespace {

// A reverse missile is behind the hero from this far back, and lets a rising hero reach it up to this far ahead.
constexpr float behindDistance = 1.5f;
constexpr float reachDistance = 2.5f;
// Upper limit of the pace while a rising hero is reaching for the missile.
constexpr float reachableSpeed = 12;

}  // namespace

AUTHORABLE(BulletController);

void BulletController::Describe(Type<BulletController>& type) {
    using Missile = BulletController;
    type.Required("rb", &Missile::rb).Required("ar", &Missile::ar).Required("col", &Missile::col);
    type.Field("speed", &Missile::speed).Field("acceleration", &Missile::acceleration);
    type.Field("speedMinY", &Missile::speedMinY)
        .Field("speedMaxY", &Missile::speedMaxY)
        .Field("initDir", &Missile::initDir);
    type.Field("damage", &Missile::damage).Field("despawnDistance", &Missile::despawnDistance);
    type.Field("speedMultiplier", &Missile::speedMultiplier).Field("bumpSpeedMin", &Missile::bumpSpeedMin);
    type.Field("layer", &Missile::layer).Field("raycastPoints", &Missile::raycastPoints);
    type.Field("explosionFX", &Missile::explosionFX).Field("explodeLayer", &Missile::explodeLayer);
    type.Field("radius", &Missile::radius).Field("offset", &Missile::offset);
    type.Field("destroyLaserOnTouch", &Missile::destroyLaserOnTouch);
    type.Field("explodeOnHitBullet", &Missile::explodeOnHitBullet);
}

// The camera's factor is applied on reading and never stored in currSpeed, so it does not build up
// from step to step.
float BulletController::AdaptedSpeed() const {
    return currSpeed * SimpleCameraController::Instance().bulletAdapter;
}

void BulletController::OnSpawned() {
    SoundManager::Instance().Play("bulletfly");
    LevelManager::Instance().bulletList.Add(*this);
    chained = isDone = isBumped = false;
    // Its last flight may have ended in the middle of a spin or a squash.
    ar->SetEnabled(false);
    ar->Object().SetLocalRotation({0, 0, 0});
    ar->Object().SetLocalScale(1);
    col->SetEnabled(true);
    currSpeed = std::abs(speed);
    // The sign of speed picks the direction: 8 flies left and -8 flies right, while currSpeed is 8
    // in both cases.
    rb->SetVelocity({speed > 0 ? -AdaptedSpeed() : AdaptedSpeed(), 0});
    speedY = Chance().Range(speedMinY, speedMaxY);
    dir = initDir;
}

void BulletController::OnDespawned() {
    LevelManager::Instance().bulletList.Remove(*this);
}

void BulletController::Despawn() {
    ::Despawn(Object());
}

void BulletController::OnFixedStep() {
    // After an explosion the collider is off, and the missile is no longer steered.
    if (!col->IsEnabled()) return;
    if (isBumped) {
        // It looks ahead as far as it travels in one step, so that it does not skip over a thin
        // target between steps. A speed of 30 and a step of 0.02 s give 0.6.
        ProbeAhead(Object(), raycastPoints, rb->Velocity(), AdaptedSpeed() * Time::Delta(), layer,
                   [this](Collider& hit) { Destruct(hit, 0, false); });
    } else if (IsCurveBullet()) {
        Swing();
    } else if (IsReverse() && acceleration != 0) {
        Chase();
    }
}

// With a limit of 3, an acceleration of 10 and steps of 0.02 s, a rise of 2.9 would become 3.1. It
// is held at 3 and the direction flips, so the next step gives 2.8, and so on down to -3.
void BulletController::Swing() {
    Vec2 velocity = rb->Velocity() + Vec2(0, dir * acceleration * Time::Delta());
    // Whatever pushed it past a limit, it turns there and keeps within them.
    if (std::abs(velocity.y) >= speedY) {
        velocity.y = dir * speedY;
        dir = -dir;
    }
    rb->SetVelocity(velocity);
    // The velocity is negated so that flying straight left is angle 0.
    ar->Object().SetAngle(AngleOf(-velocity));
}

void BulletController::Chase() {
    const PlayerController& hero = TheHero();
    currSpeed += Time::Delta() * std::abs(acceleration) * hero.WindModifier();
    // Positive x means that the missile is ahead of the hero, and positive y that it is above.
    const Vec2 lead = Object().Position() - hero.Position();
    const bool isReachedFor = hero.IsDashup() || (hero.IsDashing() && hero.IsFloating());
    float pace = AdaptedSpeed();
    // From 2 behind, it goes at least as fast as a dashing hero, so a dash does not shake it off.
    // From 1 ahead and above, with the hero reaching for it, a currSpeed of 15 is cut to 12.
    if (lead.x < -behindDistance)
        pace = std::max(pace, hero.IsDashing() ? hero.Speed() : currSpeed);
    else if (lead.x > 0 && lead.x < reachDistance && lead.y > 0 && isReachedFor)
        pace = std::min(currSpeed, reachableSpeed);
    rb->SetVelocity({pace, 0});
}

void BulletController::OnFrame() {
    if (IsOutOfRange()) {
        // A hurt or a bump has set isDone, so just a missile that passed the hero untouched is
        // reported here, with true.
        if (!isDone) MsgType::DodgeMissile.Broadcast(IsCurveBullet(), true);
        return Despawn();
    }
    if (!isBumped) return;
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const Vec2 position = Object().Position();
    const bool isGrounded = position.y < LevelManager::Instance().spawnMinY - 1;
    // A bumped missile ends in an explosion when it falls below the level or leaves at the right
    // or the top. The left side is covered by the range check above.
    if (isGrounded || camera.IsOffScreenRight(position) || camera.IsOffScreenTop(position)) Explode();
}

bool BulletController::IsOutOfRange() const {
    // It has twice the room on the side that it comes from.
    const float left = despawnDistance * (IsReverse() ? 2 : 1);
    // With a distance of 10, a missile that is not reversed is removed 10 beyond the left edge or
    // 20 beyond the right one.
    const float right = despawnDistance * (IsReverse() ? 1 : 2);
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const float x = Object().Position().x;
    return camera.IsOffScreenLeft(x + left) || camera.IsOffScreenRight(x - right);
}

void BulletController::OnTileEvent(ETileEvent eventType) {
    // ClearBullet removes the missile without a blast or a dodge message. Other clearing events
    // blow it up, provided it is in view.
    if (!Object().IsActive()) return;
    if (eventType == ETileEvent::ClearBullet)
        Despawn();
    else if (ClearsHazards(eventType) && IsTileInView(Object()))
        Explode();
}
