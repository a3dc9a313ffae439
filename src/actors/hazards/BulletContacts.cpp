/*
 * Decides what a missile does to whatever it touches, and what its explosion does to everything it
 * catches. A hero who is dashing or powered up bumps the missile, which then flies off as a
 * projectile and can set off others; otherwise it may be stomped or may hurt. Contacts in flight
 * and those in a blast share Destruct, with isExploding telling them apart. isDone closes the
 * matter with the hero, isBumped marks the changed flight, and a disabled collider marks a missile
 * that has exploded.
 */
#include "actors/hazards/BulletController.h"
#include "actors/hazards/EnemyController.h"
#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/effects/Flashes.h"
#include "run/flow/GameManager.h"
#include "run/flow/SlowMotion.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/HeroContact.h"
#include "sound/SoundManager.h"
#include "ui/motion/AutoRotate.h"

namespace {

constexpr float hitStopScale = 0.1f;
/// How far into a missile the hero's feet may have sunk and still be standing on it.
constexpr float stompDepth = 0.25f;
constexpr Vec2 uppercut{0.9f, 0.3f};

}  // namespace

void BulletController::OnTriggerEnter(Collider& other) {
    if (!col->IsEnabled() || SimpleCameraController::Instance().IsOffScreen(Object().Position())) return;
    if (!IsHero(other)) return Destruct(other, 0, false);
    if (isDone) return;
    TouchHero(TheHero(), other);
    // TouchHero may have set isDone, by a hurt or a bump. The message goes out here with false,
    // and OnFrame then sends none when the missile leaves.
    if (isDone) MsgType::DodgeMissile.Broadcast(IsCurveBullet(), false);
}

void BulletController::TouchHero(PlayerController& hero, const Collider& part) {
    if (!hero.IsEnabled()) return;  // out of play while it comes back to life
    // This comes before the trigger check, so a dashing hero's trigger parts can crash a missile
    // too.
    if (hero.IsDashing() || hero.IsPowerup() || hero.IsPowerupEx()) return CrashedBy(hero);
    if (part.IsTrigger()) return;
    // With the missile's top at 5, the feet must be above 4.75. The list of bottoms must not be
    // empty here.
    if (hero.CanStompMissile() && hero.bottoms.front()->Position().y > col->Bounds().max.y - stompDepth) {
        hero.StompMissile(*this, Object().Position());
    } else if (!hero.IsDashStopping()) {
        hero.Hurt(damage, Object().name);
        isDone = true;
    }
}

void BulletController::CrashedBy(PlayerController& hero) {
    MsgType::CrashMissile.Broadcast(IsCurveBullet(), hero.GetDestructReason());
    Scale(ar, Vec2(0.64f, 1.13f), 0.07f).Yoyo(2);
    SpawnEffect("BumpFX", Object().Position());
    Bump(GetBumpSpeed(), hitStopScale);
    // The squash and recoil below are for a dash or IsPowerupEx; a hero with IsPowerup ploughs on.
    if (hero.IsPowerup()) return;
    hero.TweenAvatar(0.7f, 1.4f, 0.3f);
    hero.BacklashBulletBump();
}

Vec2 BulletController::GetBumpSpeed() {
    const PlayerController& hero = TheHero();
    // Kept in currSpeed because OnFixedStep derives the reach of its probe from it. A crash speed
    // of 10 with multiplier 3 and minimum 20 gives 30, and a rising hero sends the missile off at
    // (27, 9).
    currSpeed = std::max(CrashSpeed(hero) * speedMultiplier, bumpSpeedMin);
    return currSpeed * (hero.IsRising() ? uppercut : Vec2(1, 0));
}

void BulletController::Bump(Vec2 velocity, float slowDownScale) {
    if (isBumped) return;
    isDone = isBumped = true;
    MyDebug::SlowDown(slowDownScale, 0.1f);
    SimpleCameraController::Instance().ShakeScreen(0.5f, 0.1f);
    SoundManager::Instance().Play("bulletbump");
    ar->SetEnabled(true);
    rb->SetVelocity(velocity);
    MyDebug::Flash(ar->Object(), 0.025f);
}

EDestructReason BulletController::GetDestructReason(bool isExploding) const {
    using enum EDestructReason;
    // A missile that was never bumped keeps its plain reason, even when it explodes.
    if (!isBumped) return IsCurveBullet() ? CurveBullet : Bullet;
    if (isExploding) return IsCurveBullet() ? CurveBulletExplode : BulletExplode;
    return IsCurveBullet() ? CurveBumpedBullet : BumpedBullet;
}

// Tags are tried before the tile component, and the first match ends the search. The delay is used
// for tiles alone.
void BulletController::Destruct(Collider& hit, float delay, bool isExploding) {
    SceneObject& target = hit.Object();
    if (target.tag == Tag::CoinTile) {
        BurstBubble(target, GetDestructReason(isExploding));
    } else if (target.tag == Tag::Explosive) {
        SetOffDrum(target);
    } else if (target.tag == Tag::Bullet) {
        // A missile that is already bumped is skipped, so two of them do not keep knocking each
        // other.
        if (auto* other = target.Get<BulletController>(); other && !other->isBumped) MeetMissile(*other);
    } else if (target.tag == Tag::Laser) {
        if (destroyLaserOnTouch) PutOutLaser(target, EDestructReason::Burst);
    } else if (auto* tile = target.Get<DestructibleTile>(); tile && tile->isExplodable) {
        tile->reason = GetDestructReason(isExploding);
        tile->DestructEx(delay);
    }
}

void BulletController::MeetMissile(BulletController& other) {
    const float slowDownScale = explodeOnHitBullet ? hitStopScale : 1;
    // A fireball knocks the other missile on without having been bumped itself, and does not
    // explode.
    if (Contains(Object().name, "Fireball")) {
        MsgType::CrashMissile.Broadcast(other.IsCurveBullet(), EDestructReason::Dash);
        return other.Bump(rb->Velocity(), slowDownScale);
    }
    if (!isBumped) return;
    // Announced once per chain. If A hits B, both are marked; when B then hits C, B's mark keeps
    // the message from going out again.
    if (!chained && !other.chained) MsgType::ChainCrashMissile.Broadcast(IsCurveBullet());
    chained = other.chained = true;
    // The other missile is bumped before the explosion, so the blast finds it already bumped and
    // leaves its course alone.
    other.Bump(rb->Velocity(), slowDownScale);
    if (explodeOnHitBullet) Explode();
    if (GameManager& game = GameManager::Instance(); game.isTutorial) game.SlowDown(0.25f, 0.5f);
}

void BulletController::Explode() {
    if (!col->IsEnabled()) return;
    // Disabled before the blast is worked out. A missile caught in it can lead through Destruct
    // and MeetMissile back to Explode, and the check above then ends that second call.
    col->SetEnabled(false);
    MyDebug::SlowDown(0.5f, 0.2f);
    SimpleCameraController& camera = SimpleCameraController::Instance();
    const Vec2 centre = Object().Position() + offset;
    camera.Shockwave(centre, 0.6f, 0.25f);

    const std::vector<Collider*> caught = Physics::OverlapCircle(centre, radius, explodeLayer);
    MsgType::Explode.Broadcast(Object(), radius);
    bool hitPlatform = false;
    for (Collider* hit : caught) {
        if (camera.IsOffScreenRight(hit->Object().Position())) continue;
        ExplodeDestruct(*hit, CrumbleDelay());
        hitPlatform |= hit->Object().tag == Tag::Platform;
    }
    if (hitPlatform) MsgType::TileExploded.Broadcast();
    ShowExplosion(explosionFX, centre);
    Despawn();
}

// A blast puts out lasers whatever destroyLaserOnTouch says, and it reaches robots, which a plain
// touch leaves alone. The rest goes to Destruct.
void BulletController::ExplodeDestruct(Collider& hit, float delay) {
    SceneObject& target = hit.Object();
    if (target.tag == Tag::Laser) {
        PutOutLaser(target, GetDestructReason(true));
    } else if (target.tag == Tag::Respawn) {
        if (auto* robot = target.Get<EnemyController>())
            robot->BumpExplode(Object().Position(), GetDestructReason(true));
    } else {
        Destruct(hit, delay, true);
    }
}
