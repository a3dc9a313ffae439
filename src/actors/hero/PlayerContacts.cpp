/*
 * Decides what happens when the hero runs into platforms and bubbles. `OnCollisionEnter` sorts
 * contacts by where their points lie from the hero's centre. `HitPlatformTile` then slides onto,
 * dodges or breaks the platform, with or without a hurt, while `HitCoinTile` bumps the bubble and
 * reports whether the hero is to be thrown back. A push against a bubble outlasts the collision:
 * `CheckBump` renews it or lets it lapse on later frames.
 */
#include "actors/hero/PlayerController.h"
#include "core/events/MsgType.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "run/flow/SlowMotion.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/DestructibleTile.h"

namespace {

constexpr int crateDamage = 20;
/// A crashing hero whose feet only graze a crate slides onto it.
constexpr float grazeDepth = 0.1f;
constexpr float climbStride = 0.2f;
/// How far in front of, or above, the hero's centre a contact must be to count as running into something.
constexpr float aheadMargin = 0.1f;
constexpr float aboveMargin = 0.3f;
constexpr float bubblePushMargin = 0.5f;

}  // namespace

CoinTile* HeroBump::Tile() const {
    return currBumpTile.Get();
}

void PlayerController::OnCollisionEnter(const Collision& collision) {
    SceneObject& other = collision.Object();
    if (isGiant && !IsPowerup()) {
        // A giant breaks platforms whose position is level with its front foot probe or higher, so
        // those it runs on stay whole.
        if (other.tag == "Platform" && other.Position().y >= bottoms.front()->Position().y)
            HitPlatformTile(collision.collider);
        if (other.tag == "CoinTile") HitCoinTile(other);
        return;
    }
    const Vec2 centre = Position();
    const bool isAhead =
        std::ranges::any_of(collision.points, [&](Vec2 point) { return point.x >= centre.x + aheadMargin; });
    const bool isAbove =
        std::ranges::any_of(collision.points, [&](Vec2 point) { return point.y >= centre.y + aboveMargin; });
    if (other.tag == "Platform" && (isAhead || (isAbove && IsCrashing()))) HitPlatformTile(collision.collider);
    // `HitCoinTile` has effects of its own, so it must stay last in this condition: it may run
    // only for a bubble ahead of a hero that isn't crashing.
    if (other.tag == "CoinTile" && isAhead && !IsCrashing() && HitCoinTile(other)) Backlash();
}

void PlayerController::HitPlatformTile(Collider& hit) {
    if (isGiant) return Break(hit.Object());
    if (IsCrashing() || IsInvincible()) {
        const float rise = hit.Bounds().max.y - Bounds().min.y;
        // A top 0.05 above the feet lifts the hero by 0.05 and the crate survives; from 0.1 on it
        // is broken.
        if (rise < grazeDepth && !IsPowerup()) return Object().Translate({0, rise});
    } else {
        if (Dodge(hit)) return;
        Hurt(crateDamage, hit.Object().name);
    }
    Break(hit.Object());
}

bool PlayerController::Dodge(const Collider& platform) {
    const Rect box = platform.Bounds();
    // `rise` is how far the hero must go up to clear the top, `drop` how far down to pass beneath.
    // With feet at 0, head at 1 and a platform from 0.8 to 2, they are 2 and 0.2.
    const float rise = box.max.y - Bounds().min.y, drop = Bounds().max.y - box.min.y;
    // Besides the room that `HasRoomOn` checks, the platform's far top corner must be open, where
    // objects with "Thin" in their name don't count.
    if (rise > 0 && rise <= config->maxPlatformOffsetUp && HasRoomOn(platform, rise) &&
        IsFree(box.max + skin, up, standingRoom, "Thin")) {
        Object().Translate({0, rise});
        // Without this stride the hero would be level with the top but still in front of its edge.
        MoveBy(climbStride);
        isGrounded = true;
        return true;
    }
    if (drop > 0 && drop <= config->maxPlatformOffsetDown && HasRoomUnder(platform, drop)) {
        Object().Translate({0, -drop});
        rigid->SetVelocity({0, 0});
        return true;
    }
    // If either is 0 or less, the two boxes don't overlap in height. There is nothing to run into
    // then, so it counts as dodged although the hero hasn't moved.
    return rise <= 0 || drop <= 0;
}

bool PlayerController::HasRoomOn(const Collider& obstacle, float rise) const {
    // One ray checks the room over the middle of the obstacle, the other the hero's own way up.
    // The first starts `skin` above the surface to keep clear of the obstacle itself.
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
    destructible->reason = GetDestructReason();
    destructible->Destruct();
}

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
    // The bubble has been bumped by now, so one that this hit finished off doesn't throw the hero
    // back. Within the bounce window no push starts at all.
    return !IsInBounceWindow() && PushAgainst(*bubble);
}

bool PlayerController::PushAgainst(CoinTile& bubble) {
    // Remembered from before the broadcast: if a listener finishes the bubble, the push ends at
    // once but the hero is still thrown back.
    const bool pushes = !bubble.IsBumpOver();
    if (pushes) {
        MsgType::HitBubble.Broadcast(bubble.Object(), IsDashing());
        TweenAvatar(0.8f, 1.3f, 0.3f);
        Bump(bubble);
    }
    // A listener may have emptied it.
    if (bubble.IsBumpOver()) bump.End();
    return pushes;
}

void PlayerController::Bump(Ref<CoinTile> coinTile) {
    bump.Start(std::move(coinTile));
}

void PlayerController::CheckBump() {
    if (IsFloating()) bump.End();
    if (!bump.IsBumping() || !bump.Tile()) return;
    // The reach covers the knock-back's own distance plus a margin, so a hero thrown back by 1
    // still finds the bubble within 1.5 and keeps pushing.
    bump.KeepOn(std::ranges::any_of(rights, [this](const Ref<SceneObject>& probe) {
        return static_cast<bool>(Cast(probe->Position(), right, config->bumpBacklash + bubblePushMargin, bubbleLayers));
    }));
}
