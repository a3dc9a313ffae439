/*
 * Turns contact with the hero into damage, and a pit left behind unharmed into a CrossPit message.
 * Contacts of both kinds end in HitPlayer, while OnFrame watches for a hero that gets past without
 * touching. Both paths set isDone, which is cleared at spawn and keeps a crossing from being
 * reported twice.
 */
#include "run/tiles/PitController.h"

#include "core/events/MsgType.h"
#include "engine/content/Type.h"
#include "engine/physics/Collision.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/HeroContact.h"
#include "run/tiles/TileController.h"

namespace {

constexpr float crossingDistance = 1;

// DeltaAngle takes the short way round, so a full turn of 360 degrees counts as upright too.
bool IsUpright(const SceneObject& object) {
    return std::abs(DeltaAngle(0, object.Angle())) < 0.001f;
}

}  // namespace

AUTHORABLE(PitController);

void PitController::Describe(Type<PitController>& type) {
    type.Field("isDashInvincible", &PitController::isDashInvincible)
        .Field("damage", &PitController::damage)
        .Field("destructOnHit", &PitController::destructOnHit);
}

void PitController::OnCreate() {
    col = Object().Need<Collider>();
}

void PitController::OnFrame() {
    if (isDone) return;
    const Ref<RunHero>& hero = GameManager::Instance().Player;
    // A pit at 20 waits until the hero is beyond 21. A tilted one never reports by being passed,
    // but its contacts still work.
    if (!hero || hero->Position().x <= Object().Position().x + crossingDistance || !IsUpright(Object())) return;
    // A hero that is hurt or still protected from a hurt earns no crossing, yet the pit is done
    // all the same.
    if (!hero->IsHurting() && !hero->IsInvincibleAfterHurt()) ReportCrossing();
    isDone = true;
}

void PitController::OnCollisionEnter(const Collision& collision) {
    OnTriggerEnter(collision.collider);
}

void PitController::OnTriggerEnter(Collider& other) {
    if (col->IsEnabled() && IsHeroBody(other)) HitPlayer();
}

void PitController::HitPlayer() {
    const Ref<RunHero>& hero = GameManager::Instance().Player;
    // A hero that is coming back to life stands here before it is in play again.
    if (!hero || !hero->IsEnabled()) return;
    if (isDashInvincible && (hero->IsDashing() || hero->IsDashStopping())) {
        // A dash through several contacts reports one crossing, and OnFrame adds none later.
        if (!isDone) ReportCrossing();
    } else {
        hero->Hurt(damage, Cause());
        Destruct();
    }
    isDone = true;
}

void PitController::Destruct() {
    if (auto* breakable = Object().Get<DestructibleTile>(); breakable && destructOnHit) breakable->Destruct();
}

void PitController::ReportCrossing() {
    MsgType::CrossPit.Broadcast(Object(), TheRunHero().GetDestructReason());
}

std::string_view PitController::Cause() const {
    // A pit without a TileController is taken as part of a larger tile, so the parent's name is
    // given.
    const SceneObject* culprit = Object().Get<TileController>() ? &Object() : Object().Parent();
    return culprit ? std::string_view(culprit->name) : "";
}
