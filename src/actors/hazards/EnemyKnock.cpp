/*
 * Handles everything that happens to a robot once it is hit. A hero's crash, a blast or a missile
 * ends in Bump(), which sets the velocity, starts two timers and tells the listeners. From then on
 * Tumble() runs on each frame: it first switches off the colliders, then despawns the robot when
 * the longer timer ends. In between, CheckBounce() throws it back from the edges of the view and
 * breaks what its probes find ahead. Stomp() stands apart and is just a short squash.
 */
#include "actors/hazards/EnemyController.h"
#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TableTween.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/effects/Flashes.h"
#include "run/level/LevelManager.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/TileController.h"
#include "sound/SoundManager.h"
#include "ui/motion/AutoRotate.h"

namespace {

// Shares of the hero's speed, for a crash from below and a level one.
constexpr Vec2 uppercut{0.7f, 1.05f};
constexpr Vec2 shove{0.7f, 0.3f};

// Velocities away from a blast below it, and from any other.
constexpr Vec2 blastLift{15.3f, 23};
constexpr Vec2 blastShove{25.2f, 14.4f};

constexpr Color knockedTint{0.6f, 0.6f, 0.6f, 1};
constexpr float touchableTime = 0.23f;
constexpr float leastFloorBounce = 16;

}  // namespace

void EnemyController::HitDashingPlayer(PlayerController& player) {
    // Bump() would ignore a second knock, but the effect and the hero's recoil would still play.
    if (isBumped) return;
    const bool isUp = player.IsRising();
    // When the product in brackets is 20, a crash from below gives (14, 21) and a level one (14,
    // 6).
    const Vec2 velocity = (isUp ? uppercut : shove) * (CrashSpeed(player) * speedMultiplier);
    SpawnEffect("BumpFX", Object().Position());
    Bump(velocity, player.GetDestructReason());
    // A powered-up hero ploughs on without squash or recoil.
    if (player.IsPowerup()) return;
    player.TweenAvatar(0.8f, 1.3f, 0.3f);
    player.BacklashEnemyBump(isUp);
}

void EnemyController::BumpExplode(Vec2 pos, EDestructReason reason) {
    const float luck = Chance().Range(1.0f, 1.5f);
    const Vec2 away = Normalized(Object().Position() - pos);
    // A blast exactly at its position gives no direction to fly in.
    if (away == Vec2(0, 0)) return;
    // A knocked robot just gets a new velocity, 27 to 40.5 at the default explodeSpeed. Its timers
    // and bounces run on.
    if (isBumped) return rb->SetVelocity(away * luck * explodeSpeed);
    // The constants point right and are mirrored for a robot on the left: above the blast it gets
    // (-15.3, 23), level with it or below (-25.2, 14.4).
    Bump((away.y > 0 ? blastLift : blastShove) * Vec2(away.x > 0 ? 1 : -1, 1), reason);
}

void EnemyController::Bump(Vec2 speed, EDestructReason reason) {
    if (isBumped) return;
    isDone = isBumped = true;
    despawnTimer = despawnDelay;
    bumpTimer = touchableTime;
    for (const char* sound : {"robotbump", "robotbump2"}) SoundManager::Instance().Play(sound);
    TableTween::Stop(Figure());
    ar->SetEnabled(true);
    rb->SetVelocity(speed);
    // Set for flyers too, which had no gravity until now and would otherwise never fall.
    rb->SetGravityScale(2 * bumpGravityScale);
    Paint(knockedTint, SortingLayer::UIBehind);
    anim->SetBool("Bumped", true);
    // The shields normally sit beside the body, so they are hung under it to fly and spin along.
    // RestoreShields() reverses this.
    for (const Shield& shield : shields) {
        shield.collider->SetEnabled(false);
        shield.collider->Object().SetParent(&sr->Object());
    }

    // Sent after isBumped is set, so a listener that knocks the robot again changes nothing.
    MsgType::CrashRobot.Broadcast(reason);
    MsgType::Crash.Broadcast(Object().Get<TileController>(), reason);
    for (SpriteRenderer* part : Figure().GetAllInChildren<SpriteRenderer>()) MyDebug::Flash(part->Object(), 0.1f);
}

void EnemyController::Stomp() {
    if (IsStomped()) return;
    stompTween = Scale(Figure(), Vec2(-2, 0.5f), 0.07f).Yoyo(2);
    anim->SetTrigger("Stomped");
    SoundManager::Instance().Play("robotstomp");
}

void EnemyController::Tumble() {
    bumpTimer -= Time::Delta();
    // The colliders are switched together, so the first one speaks for all, and the check avoids
    // repeating the work on each frame.
    if (bumpTimer <= 0 && cols.front()->IsEnabled()) SetTouchable(false);
    despawnTimer -= Time::Delta();
    despawnTimer <= 0 ? Despawn() : CheckBounce();
}

void EnemyController::CheckBounce() {
    // After its last bounce it neither rebounds nor probes, but flies on until its time is up.
    if (bounceCounter >= bounceMax) return;
    if (const std::optional<Vec2> rebound = Rebound()) {
        rb->SetVelocity(*rebound);
        SoundManager::Instance().Play("robotstomp");
        ++bounceCounter;
        return BeforeDespawn();
    }
    // The probes reach as far as it moves in this frame, 0.6 at a speed of 30 and a step of 0.02
    // seconds, so that a fast robot does not skip thin things.
    const Vec2 velocity = rb->Velocity();
    ProbeAhead(Object(), raycastPoints, velocity, glm::length(velocity) * Time::Delta(), bumpLayer,
               [this](Collider& hit) { Destruct(hit); });
}

std::optional<Vec2> EnemyController::Rebound() const {
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const LevelManager& level = LevelManager::Instance();
    const Vec2 position = Object().Position();
    const Vec2 damped = rb->Velocity() * Vec2(Chance().Range(0.35f, 0.5f), 1);
    // The sign is forced rather than flipped, because it may still be beyond the edge on the next
    // frame and a flip would send it out again. A velocity of (20, 5) comes back as -7 to -10
    // along x, with y kept.
    if (camera.IsOffScreenRight(position)) return Vec2(-std::abs(damped.x), damped.y);
    if (camera.IsOffScreenLeft(position)) return Vec2(std::abs(damped.x), damped.y);
    if (position.y >= level.spawnMaxY - 1) return Vec2(damped.x, 0);
    // A fall at 10 bounces up at 16, and one at 24 at 24.
    if (position.y <= level.spawnMinY - 0.5f) return Vec2(damped.x, std::max(std::abs(damped.y), leastFloorBounce));
    return std::nullopt;
}

void EnemyController::Destruct(Collider& hit) {
    SceneObject& target = hit.Object();
    if (Contains(target.name, "BumpTile")) return;
    bool isCrashed = false;
    if (target.tag == Tag::CoinTile) {
        isCrashed = BurstBubble(target, EDestructReason::BumpedEnemy);
    } else if (target.tag == Tag::Explosive) {
        isCrashed = SetOffDrum(target);
    } else if (auto* tile = target.Get<DestructibleTile>()) {
        // Must be set first, as Destruct() is not given the reason.
        tile->reason = EDestructReason::BumpedEnemy;
        tile->Destruct();
        isCrashed = true;
    }
    if (isCrashed) SoundManager::Instance().Play("robotstomp");
}

/// Out of play: it grows as if it flew out of the picture.
void EnemyController::BeforeDespawn() {
    SetTouchable(false);
    // A squash still under way would fight the growth over the same scale, and the growth should
    // start from full size.
    stompTween.Kill();
    Figure().SetLocalScale(1);
    Scale(Figure(), 1.6f, 0.6f).Ease(Ease::Linear);
}
