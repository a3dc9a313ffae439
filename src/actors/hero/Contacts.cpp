/*
 * Settles what happens when the hero touches or sweeps into crates, bubbles, robots, shields and
 * other things. Physics contacts enter through OnCollisionEnter, while CrashSweep looks ahead
 * along the coming step and returns how far the hero may move. Both end in the same helpers,
 * HitPlatformTile for crates and HitCoinTile for bubbles, so the outcome depends on the hero's
 * state and not on how the contact was found. A bubble that still has bumps left makes the hero
 * push against it, and CheckBump ends that push.
 */
#include "actors/hero/Contacts.h"

#include "actors/hazards/EnemyController.h"
#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "actors/pickups/PowerupController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "run/flow/SlowMotion.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/PitController.h"

namespace {

constexpr int crateDamage = 20;
/// A crashing hero whose feet only graze a crate slides onto it.
constexpr float grazeDepth = 0.1f;
// The step forward that takes the hero onto a crate after Dodge has lifted it.
constexpr float climbStride = 0.2f;
/// How far in front of, or above, the hero's centre a contact must be to count as running into something.
constexpr float aheadMargin = 0.1f;
constexpr float aboveMargin = 0.3f;
constexpr float bubblePushMargin = 0.5f;

/// How far the hero sinks into a bubble that stops it.
constexpr float bubbleGive = 0.1f;
/// How far below a shielded robot the hero's feet must be for a strike from beneath.
constexpr float underStrikeDepth = 0.2f;

}  // namespace

CoinTile* HeroBump::Tile() const {
    return currBumpTile.Get();
}

// A giant without a power-up breaks platforms that are level with its feet or higher, so the
// ground it walks on stays whole, and skips the rest. Otherwise the place of the contact counts:
// with the centre at (5, 2), a point at x 5.2 is ahead and one at y 2.4 is above.
void PlayerController::OnCollisionEnter(const Collision& collision) {
    SceneObject& other = collision.Object();
    if (isGiant && !IsPowerup()) {
        if (other.tag == Tag::Platform && other.Position().y >= bottoms.front()->Position().y)
            HitPlatformTile(collision.collider);
        if (other.tag == Tag::CoinTile) HitCoinTile(other);
        return;
    }
    const Vec2 centre = Position();
    const bool isAhead =
        std::ranges::any_of(collision.points, [&](Vec2 point) { return point.x >= centre.x + aheadMargin; });
    const bool isAbove =
        std::ranges::any_of(collision.points, [&](Vec2 point) { return point.y >= centre.y + aboveMargin; });
    if (other.tag == Tag::Platform && (isAhead || (isAbove && IsCrashing()))) HitPlatformTile(collision.collider);
    // HitCoinTile comes last because it bumps the bubble; the tests before it must pass first.
    if (other.tag == Tag::CoinTile && isAhead && !IsCrashing() && HitCoinTile(other)) Backlash();
}

void PlayerController::HitPlatformTile(Collider& hit) {
    if (isGiant) return Break(hit.Object());
    if (IsCrashing() || IsInvincible()) {
        // How far the crate's top stands above the hero's feet: a top at 1.05 and feet at 1 give
        // 0.05, a graze that shifts the hero and spares the crate.
        const float rise = hit.Bounds().max.y - Bounds().min.y;
        if (rise < grazeDepth && !IsPowerup()) return Object().Translate({0, rise});
    } else {
        if (Dodge(hit)) return;
        // The crate that hurts the hero is broken as well, as the code runs on to Break.
        Hurt(crateDamage, hit.Object().name);
    }
    Break(hit.Object());
}

// Tries to step up onto the platform, then to duck below it, and returns true when no harm is due.
// With a platform from 0 to 1 and feet at 0.8, the rise is 0.2; the hero is lifted if the
// configured offset allows it and there is room.
bool PlayerController::Dodge(const Collider& platform) {
    const Rect box = platform.Bounds();
    const float rise = box.max.y - Bounds().min.y, drop = Bounds().max.y - box.min.y;
    if (rise > 0 && rise <= config->maxPlatformOffsetUp && HasRoomOn(platform, rise) &&
        IsFree(box.max + skin, up, standingRoom, "Thin")) {
        Object().Translate({0, rise});
        MoveBy(climbStride);
        isGrounded = true;
        return true;
    }
    if (drop > 0 && drop <= config->maxPlatformOffsetDown && HasRoomUnder(platform, drop)) {
        Object().Translate({0, -drop});
        // A leftover upward speed would carry the hero back into the platform.
        rigid->SetVelocity({0, 0});
        return true;
    }
    // Without a vertical overlap there is nothing to run into, which counts as dodged.
    return rise <= 0 || drop <= 0;
}

// Two places must be free: the space above the obstacle where the hero will stand, and the way
// that its head travels while it is lifted. The ray starts a skin's width off the obstacle so that
// it does not begin inside it.
bool PlayerController::HasRoomOn(const Collider& obstacle, float rise) const {
    const Vec2 top{obstacle.Object().Position().x, obstacle.Bounds().max.y + skin};
    return IsFree(top, up, standingRoom) && IsFree(tops[1]->Position(), up, rise);
}

bool PlayerController::HasRoomUnder(const Collider& obstacle, float drop) const {
    const Vec2 bottom{obstacle.Object().Position().x, obstacle.Bounds().min.y - skin};
    return IsFree(bottom, down, standingRoom) && IsFree(bottoms[1]->Position(), down, drop);
}

void PlayerController::Break(SceneObject& tile) {
    DestructibleTile* destructible = tile.Get<DestructibleTile>();
    if (!destructible) return;
    // The reason must be stored before Destruct runs. Asking for it can end the burst combo, so it
    // is asked after the tile is known to be destructible.
    destructible->reason = GetDestructReason();
    destructible->Destruct();
}

// Returns true when the bubble should throw the hero back; the caller does that. A giant is not
// held up, and in a bounce window PushAgainst is not even called, so no push begins.
bool PlayerController::HitCoinTile(SceneObject& hit) {
    CoinTile* bubble = hit.Get<CoinTile>();
    if (!bubble) return false;
    const EDestructReason reason = GetDestructReason();
    if (isGiant) {
        bubble->BumpAll(reason);
        return false;
    }
    if (IsPowerup() || IsBurst()) {
        if (bubble->HasRewards()) MyDebug::SlowDownEx(0.1f, 1.5f);
        bubble->BumpAll(reason);
    } else {
        bubble->Bump(IsDashing(), reason);
    }
    return !IsInBounceWindow() && PushAgainst(*bubble);
}

bool PlayerController::PushAgainst(CoinTile& bubble) {
    const bool pushes = !bubble.IsBumpOver();
    if (pushes) {
        MsgType::HitBubble.Broadcast(bubble.Object(), IsDashing());
        TweenAvatar(0.8f, 1.3f, 0.3f);
        Bump(bubble);
    }
    // A listener may have emptied it.
    if (bubble.IsBumpOver()) bump.End();
    // This is the state before the broadcast, so a bubble that a listener emptied still throws the
    // hero back.
    return pushes;
}

void PlayerController::Bump(Ref<CoinTile> coinTile) {
    bump.Start(std::move(coinTile));
}

void PlayerController::CheckBump() {
    if (IsFloating()) bump.End();
    if (!bump.IsBumping() || !bump.Tile()) return;
    bump.KeepOn(std::ranges::any_of(rights, [this](const Ref<SceneObject>& probe) {
        return static_cast<bool>(Cast(probe->Position(), right, config->bumpBacklash + bubblePushMargin, bubbleLayers));
    }));
}

/// What one frame's sweep has met so far.
struct PlayerController::Sweep {
    // The distance to move in this frame; a spring or a bubble replaces it.
    float move = 0;
    Vec2 direction{0, 0};
    // Bubbles already met, so that several probes hitting the same one bump it once.
    std::vector<const SceneObject*> bubbles;
    bool pushesBubble = false;
    // The robot and the shield wait here until the probes are done, because the robot takes
    // precedence whichever is met first.
    EnemyController* robot = nullptr;
    PitController* shield = nullptr;
};

float PlayerController::CrashSweep(float step, float speed) {
    Sweep sweep;
    sweep.move = step * speed;
    for (const Ref<SceneObject>& probe : rights) {
        // Read anew for each probe, since what the last one met may have changed the velocity.
        const Vec2 motion = rigid->Velocity() + Vec2(speed, 0);
        const float reach = step * glm::length(motion);
        sweep.direction = Normalized(motion);
        // The extra length lets crates and "HitAway" objects break just before contact; other
        // things must lie within this frame's real reach.
        const RayHit hit = Cast(probe->Position(), sweep.direction,
                                reach + (IsDashStopping() ? 0 : config->raycastExtra), sweepLayers);
        if (!hit) continue;
        if (hit.Object().tag == Tag::Platform)
            HitPlatformTile(*hit.collider);
        else if (hit.Object().tag == Tag::HitAway)
            Break(hit.Object());
        else if (hit.distance <= reach)
            Meet(hit, sweep);
    }
    // A shield guards only a robot that no probe got round to.
    if (sweep.robot)
        sweep.robot->HitDashingPlayer(*this);
    else if (sweep.shield)
        sweep.shield->HitPlayer();
    if (sweep.pushesBubble) Backlash();
    return sweep.move;
}

void PlayerController::Meet(const RayHit& hit, Sweep& sweep) {
    SceneObject& object = hit.Object();
    if (object.tag == Tag::Spring) {
        BounceOffSpring(object);
        sweep.move = 0;
    } else if (object.tag == Tag::CoinTile) {
        if (std::ranges::count(sweep.bubbles, &object) > 0) return;
        sweep.pushesBubble = HitCoinTile(object);
        sweep.bubbles.push_back(&object);
        // The hero stops slightly inside the bubble: a hit straight ahead at 0.5 gives a move of
        // 0.6.
        sweep.move = sweep.direction.x * hit.distance + bubbleGive;
    } else if (object.tag == Tag::Pit) {
        PitController* pit = object.Get<PitController>();
        if (pit && Contains(object.name, "Shield"))
            sweep.shield = pit;
        else if (pit)
            pit->HitPlayer();
    } else if (object.tag == Tag::Powerup) {
        if (PowerupController* star = object.Get<PowerupController>()) star->HitPlayer(*this);
    } else if (object.tag == Tag::Respawn && !IsHurting()) {
        if (EnemyController* robot = RobotToCrash(hit)) sweep.robot = robot;
    } else if (object.tag == Tag::Laser && (IsBurst() || isGiant)) {
        PutOutLaser(object, EDestructReason::Burst);
    }
}

// Returns the robot if this hit should crash it, or null. A hero whose head is at or below the
// robot's underside passes beneath, unless it rises or has a power-up. A shielded robot yields to
// a power-up, but a rising hero must strike it from below: with its underside at 2, the feet must
// be at 1.8 or lower.
EnemyController* PlayerController::RobotToCrash(const RayHit& hit) const {
    const float robotBottom = hit.collider->Bounds().min.y;
    const bool passesUnder = !IsPowerup() && !IsRising() && Bounds().max.y <= robotBottom;
    EnemyController* robot = hit.Object().Get<EnemyController>();
    if (passesUnder || !robot || robot->col.Get() != hit.collider) return nullptr;
    if (!robot->shieldLeft) return robot;

    const bool strikesFromBelow =
        hit.point.y <= hit.Object().Position().y && Bounds().min.y <= robotBottom - underStrikeDepth;
    return (IsRising() ? strikesFromBelow : IsPowerup()) ? robot : nullptr;
}
