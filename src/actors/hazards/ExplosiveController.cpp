/*
 * Flies a drum that has been knocked loose and blows it up. OnSpawned() picks its launch velocity
 * from the way the hero is moving, and it then flies until it touches a detonator or leaves the
 * screen on the right. Explode() gathers all that is in range and hands each hit to Blast(), which
 * treats it by its tag. Other drums caught in the blast go off in turn, so the code must cope with
 * targets that vanish during the loop and with being called again.
 */
#include "actors/hazards/ExplosiveController.h"

#include "actors/hazards/BulletController.h"
#include "actors/hazards/EnemyController.h"
#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Flashes.h"
#include "run/flow/GameManager.h"
#include "run/flow/SlowMotion.h"
#include "run/tiles/DestructibleTile.h"
#include "sound/SoundManager.h"

namespace {

// These index the authored `forces`, so their order must match the data. Spare keeps its place in
// the list but is not picked here.
enum Launch : std::size_t { DashedInFlight, DashedOnFoot, TouchedInFlight, Spare, Toppled, LaunchCount };

/// Further than this beyond the hero's sweep, it was something else that broke the drum.
constexpr float touchMargin = 2;
constexpr float burstFactor = 1.4f;
constexpr float hitStopScale = 0.1f;
constexpr EDestructReason blastReason = EDestructReason::TNTExplode;

bool IsDetonator(const Collider& other) {
    constexpr std::string_view tags[] = {Tag::Laser, Tag::Platform, Tag::CoinTile, Tag::Respawn, Tag::Bullet};
    // Anything solid sets it off, whatever its tag. Triggers do so only with one of the tags
    // above, and it flies through the rest.
    return !other.IsTrigger() || std::ranges::count(tags, other.Object().tag) > 0;
}

}  // namespace

AUTHORABLE(ExplosiveController);

void ExplosiveController::Describe(Type<ExplosiveController>& type) {
    using Drum = ExplosiveController;
    type.Required("rb", &Drum::rb).Required("forces", &Drum::forces).Required("explosionFX", &Drum::explosionFX);
    type.Field("offset", &Drum::offset).Field("radius", &Drum::radius).Field("layer", &Drum::layer);
    type.Field("bulletBumpSpeed", &Drum::bulletBumpSpeed)
        .Field("powerupSpeedMultiplier", &Drum::powerupSpeedMultiplier);
    type.Field("needFlashOnSpawn", &Drum::needFlashOnSpawn).Field("checkTNTRange", &Drum::checkTNTRange);
}

void ExplosiveController::Loaded(const Node& node) const {
    // Checked on loading, so that LaunchVelocity() can index the list without a check.
    if (forces.size() < LaunchCount) node.Fail("an explosive needs {} forces", std::size_t{LaunchCount});
}

void ExplosiveController::OnSpawned() {
    SoundManager::Instance().Play("hitaway");
    // The drum is pooled, so the flag from its last explosion must be cleared or it could not
    // explode again.
    isDone = false;
    const PlayerController& hero = TheHero();
    rb->SetVelocity(LaunchVelocity(hero) * Vec2(hero.IsPowerup() ? powerupSpeedMultiplier : 1, 1));
    if (needFlashOnSpawn && !Object().Children().empty()) MyDebug::Flash(*Object().Children().front(), 0.1f);
}

Vec2 ExplosiveController::LaunchVelocity(const PlayerController& hero) const {
    // With a raycastExtra of 1, a drum more than 3 ahead of the hero just topples, even during a
    // dash.
    if (Object().Position().x - hero.Position().x > hero.config->raycastExtra + touchMargin) return forces[Toppled];
    if (hero.IsDashing() || hero.IsDashStopping() || hero.IsPowerup())
        return forces[hero.IsRising() ? DashedInFlight : DashedOnFoot] * Vec2(hero.IsBurst() ? burstFactor : 1, 1);
    return forces[hero.IsFloating() ? TouchedInFlight : Toppled];
}

void ExplosiveController::OnFixedStep() {
    if (SimpleCameraController::Instance().IsOffScreenRight(Object().Position())) Explode();
}

void ExplosiveController::OnTriggerEnter(Collider& other) {
    if (IsDetonator(other)) Explode();
}

void ExplosiveController::Explode() {
    // Set before the blast: two drums in range of each other would otherwise set each other off
    // without end.
    if (std::exchange(isDone, true)) return;
    MyDebug::SlowDown(0.3f, 0.2f);
    // Must come before the overlap and the broadcast, which both use the radius.
    if (TheHero().TNTRange() > 0) radius = TheHero().TNTRange();
    const Vec2 centre = Object().Position() + offset;

    const std::vector<Collider*> caught = Physics::OverlapCircle(centre, radius, layer);
    MsgType::Explode.Broadcast(Object(), radius);
    bool hitPlatform = false;
    for (Collider* hit : caught) {
        const float delay = CrumbleDelay();
        // Noted before the target is dealt with, and for dead ones too. However many platforms are
        // hit, TileExploded goes out once, after the loop.
        hitPlatform |= hit->Object().tag == Tag::Platform;
        // A drum that this one has set off may have dealt with it already.
        if (hit->IsLive()) Blast(*hit, delay);
    }
    if (hitPlatform) MsgType::TileExploded.Broadcast();
    ShowExplosion(explosionFX, centre);
    // Comes last, since the blast still reads the drum's position and velocity.
    Despawn(Object());
}

void ExplosiveController::Blast(Collider& hit, float delay) {
    SceneObject& target = hit.Object();
    // The tag decides first. A target with one of these tags is not treated as a plain tile, even
    // if it has a DestructibleTile.
    if (target.tag == Tag::CoinTile) {
        BurstBubble(target, blastReason);
    } else if (target.tag == Tag::Laser) {
        PutOutLaser(target, blastReason);
    } else if (target.tag == Tag::Explosive) {
        SetOffDrum(target);
    } else if (target.tag == Tag::Respawn) {
        if (auto* robot = target.Get<EnemyController>()) robot->BumpExplode(Object().Position(), blastReason);
    } else if (target.tag == Tag::Bullet) {
        BlastMissile(target);
    } else if (auto* tile = target.Get<DestructibleTile>()) {
        tile->reason = blastReason;
        // Only tiles use the delay, which is drawn for each hit so that they need not all crumble
        // at once.
        tile->DestructEx(delay);
    }
}

void ExplosiveController::BlastMissile(SceneObject& missile) {
    if (auto* controller = missile.Get<BulletController>()) {
        // The missile takes the drum's direction of flight, not the direction away from the blast.
        // A drum moving at (3, 4) gives (0.6, 0.8), which a bulletBumpSpeed of 10 turns into (6,
        // 8). One at rest sends it to the right.
        const Vec2 heading = Normalized(rb->Velocity());
        MsgType::CrashMissile.Broadcast(controller->IsCurveBullet(), blastReason);
        controller->Bump((heading == Vec2(0, 0) ? Vec2(1, 0) : heading) * bulletBumpSpeed, hitStopScale);
    }
    GameManager::Instance().SlowDown(hitStopScale, 0.2f);
}
