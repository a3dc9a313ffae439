/*
 * Runs a robot's life from spawn to despawn, apart from its patrol and its tumble, which are in
 * EnemyPatrol.cpp and EnemyKnock.cpp. OnEnable() undoes whatever the last life left behind, so
 * that a pooled robot starts fresh. After that, OnFrame() either tumbles a knocked robot or lets
 * it patrol and react to the hero's distance. Trigger contacts decide who gets hurt: a crashing
 * hero or a missile knocks the robot, and a hero who runs into its attack is hurt. The flags
 * isBumped, isDone and isDespawned make sure that a knock, a hit on the hero and a despawn each
 * happen once per life.
 */
#include "actors/hazards/EnemyController.h"

#include "actors/hazards/BulletController.h"
#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "actors/pickups/PickupController.h"
#include "core/base/Tag.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/pool/Pool.h"
#include "engine/render/SpriteRenderer.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/tiles/HeroContact.h"
#include "run/tiles/TileController.h"
#include "ui/motion/AutoRotate.h"

namespace {

// Compared along x, whereas attackDistance is measured in a straight line.
constexpr float alertDistance = 12;
constexpr float attackDistance = 4;
constexpr int attackDamage = 35;
constexpr float despawnLag = 0.05f;

/// A missile is counted for what it is, never as a fireball or an explosion.
EDestructReason ReasonOfMissile(const SceneObject& object) {
    const BulletController* missile = object.Get<BulletController>();
    // The qualified call bypasses any override in a subclass, which could give another reason.
    return missile ? missile->BulletController::GetDestructReason(false) : EDestructReason::None;
}

}  // namespace

AUTHORABLE(EnemyController);

void EnemyController::Describe(Type<EnemyController>& type) {
    using Robot = EnemyController;
    type.Required("rb", &Robot::rb).Required("col", &Robot::col).Field("cols", &Robot::cols);
    type.Required("anim", &Robot::anim).Required("ar", &Robot::ar).Required("sr", &Robot::sr);
    type.Field("shieldUp", &Robot::shieldUp)
        .Field("shieldLeft", &Robot::shieldLeft)
        .Field("shieldDown", &Robot::shieldDown);
    type.Field("canFly", &Robot::canFly).Field("isHorizontal", &Robot::isHorizontal);
    type.Field("flyRangeMin", &Robot::flyRangeMin).Field("flyRangeMax", &Robot::flyRangeMax);
    type.Field("flySpeedMin", &Robot::flySpeedMin).Field("flySpeedMax", &Robot::flySpeedMax);
    type.Field("bumpLayer", &Robot::bumpLayer).Field("raycastPoints", &Robot::raycastPoints);
    type.Field("speedMultiplier", &Robot::speedMultiplier).Field("bumpGravityScale", &Robot::bumpGravityScale);
    type.Field("noHarmThreshold", &Robot::noHarmThreshold).Field("despawnDelay", &Robot::despawnDelay);
    type.Field("bounceMax", &Robot::bounceMax).Field("explodeSpeed", &Robot::explodeSpeed);
    type.Operation("Stomp", &Robot::Stomp);
}

void EnemyController::OnCreate() {
    // Without a TileController of its own, the robot is taken to be a part of its parent, and the
    // parent is what gets painted and despawned.
    root = Object().Get<TileController>() ? &Object() : Object().Parent();
    defaultPos = Object().LocalPosition();
    // Other methods use cols.front() unchecked, so the list must not stay empty.
    if (cols.empty()) cols.push_back(col);
    // Recorded before any knock can move the shields under the body, so RestoreShields() has true
    // places to go back to.
    for (const Ref<Collider>& shield : {shieldUp, shieldLeft, shieldDown}) {
        if (shield) shields.push_back({shield, shield->Object().LocalPosition(), shield->Object().LocalRotation()});
    }
}

void EnemyController::OnEnable() {
    isDespawned = isDone = isBumped = false;
    despawnTimer = 0;
    bounceCounter = 0;
    ar->SetEnabled(false);
    SetTouchable(true);
    rb->SetVelocity({0, 0});
    rb->SetGravityScale(canFly ? 0 : bumpGravityScale);
    Figure().SetLocalRotation({0, 0, 0});
    Figure().SetLocalScale(1);
    RestoreShields();
    Paint(Color(), SortingLayer::Player);
    // Must come after RestoreShields(), which may move the robot: the patrol range is centred on
    // where it stands now.
    if (canFly) StartPatrol();
}

void EnemyController::RestoreShields() {
    // A tumble carries the body away from its parent, while the shields return to places measured
    // from that parent. Without this they would stand apart from the body.
    if (!shields.empty()) Object().SetLocalPosition(defaultPos);
    for (const auto& [collider, position, rotation] : shields) {
        collider->SetEnabled(true);
        SceneObject& shield = collider->Object();
        // The parent must be set first, as the local values below are relative to it.
        shield.SetParent(Object().Parent());
        shield.SetLocalPosition(position);
        shield.SetLocalRotation(rotation);
        shield.SetLocalScale(1);
    }
}

void EnemyController::OnSpawned() {
    isSpawned = true;
    LevelManager::Instance().enemyList.Add(*this);
}

void EnemyController::OnDespawned() {
    LevelManager::Instance().enemyList.Remove(*this);
}

SceneObject& EnemyController::Figure() const {
    return ar->Object();
}

void EnemyController::Paint(Color color, SortingLayer layer) {
    for (SpriteRenderer* part : root->GetAllInChildren<SpriteRenderer>()) {
        part->color = color;
        part->sortingLayer = layer;
    }
}

void EnemyController::SetTouchable(bool value) {
    for (const Ref<Collider>& collider : cols) collider->SetEnabled(value);
}

void EnemyController::OnFrame() {
    anim->SetBool("Bumped", isBumped);
    // Comes before the check for a hero, so that a knocked robot still despawns when there is
    // none.
    if (isBumped) return Tumble();
    if (!GameManager::Instance().Player) return;
    if (canFly && !SimpleCameraController::Instance().IsOffScreenRight(Object().Position())) Fly();
    WatchHero();
}

void EnemyController::WatchHero() {
    // A hero 3 to the left and 3 below is about 4.2 away, too far for an attack but near enough
    // along x for an alert. A robot that the hero has passed has a negative x, so it can still be
    // alerted but does not attack.
    const Vec2 fromHero = Object().Position() - TheHero().Position();
    if (fromHero.x > 0 && glm::length(fromHero) < attackDistance) {
        if (!anim->IsInState("Attack")) anim->SetTrigger("Attack");
    } else if (fromHero.x < alertDistance && anim->IsInState("Idle1")) {
        anim->SetTrigger("Alert");
    }
}

void EnemyController::OnTriggerEnter(Collider& other) {
    // Contacts do not count while the point one unit to its left is still off the right side of
    // the screen.
    if (SimpleCameraController::Instance().IsOffScreenRight(Object().Position().x - 1)) return;
    SceneObject& object = other.Object();
    if (isBumped) {
        if (auto* coin = object.Get<PickupController>(); coin && object.tag == Tag::Pickup) coin->Collect();
    } else if (IsHeroBody(other)) {
        if (!isDone) TouchHero(TheHero());
    } else if (const Body* missile = object.Get<Body>(); missile && object.tag == Tag::Bullet) {
        // Thrown the way the missile was flying: at a multiplier of 2, a missile at (-6, 0) gives
        // (-12, 0).
        Bump(missile->Velocity() * speedMultiplier, ReasonOfMissile(object));
    }
}

void EnemyController::TouchHero(PlayerController& hero) {
    if (!hero.IsEnabled()) return;  // out of play while it comes back to life
    const bool isCrashing = hero.IsDashing() || hero.IsDashStopping() || hero.IsPowerup() || hero.IsPowerupEx();
    // A hero who is still hurting does not crash through, but goes on to the checks below like one
    // on foot.
    if (isCrashing && !hero.IsHurting()) return HitDashingPlayer(hero);
    // With its top at 2 and a threshold of 0.4, feet at 1.6 or higher do no harm. Nor is a hero
    // hurt whose front has reached the robot's centre.
    const bool isAbove = hero.Bounds().min.y >= cols.front()->Bounds().max.y - noHarmThreshold;
    const bool isPast = hero.Bounds().max.x >= Object().Position().x;
    if (isAbove || isPast || !anim->IsInState("Attack")) return;
    hero.Hurt(attackDamage, Object().name);
    isDone = true;
}

void EnemyController::OnTileEvent(ETileEvent eventType) {
    if (ClearsHazards(eventType) && Object().IsActive() && IsTileInView(Object())) Despawn();
}

void EnemyController::Despawn() {
    // Tumble() calls this on each frame once its time is up, so later calls must do nothing until
    // OnEnable() clears the flag.
    if (std::exchange(isDespawned, true)) return;
    // A robot that did not come through OnSpawned() has no pool to return to, so it is destroyed.
    After(despawnLag, [this] { isSpawned ? ::Despawn(*root) : root->Destroy(); });
}
