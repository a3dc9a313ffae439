/*
 * Destroys a tile shortly after the hero lands on top of it. The collision handler checks that the
 * contact is underfoot and starts a delay, after which Destruct breaks the tile.
 */
#include "actors/effects/DebrisController.h"

#include "actors/hero/PlayerController.h"
#include "engine/content/Type.h"
#include "engine/physics/Collision.h"
#include "run/flow/GameManager.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/HeroContact.h"
#include "sound/SoundManager.h"

namespace {
constexpr float underfootDepth = 0.2f;
}

AUTHORABLE(DebrisController);

void DebrisController::Describe(Type<DebrisController>& type) {
    type.Required("destructible", &DebrisController::destructible)
        .Field("delay", &DebrisController::delay)
        .Field("fragmentsPrefab", &DebrisController::fragmentsPrefab);
}

void DebrisController::OnCollisionEnter(const Collision& collision) {
    if (isDone || !IsHero(collision.collider)) return;
    const float highest = TheHero().Position().y - underfootDepth;
    // One contact point that is too high rules out a landing. With the hero at height 3 the limit
    // is 2.8, so a point at 2.9 on the side of the crate does not count.
    if (!std::ranges::all_of(collision.points, [=](Vec2 point) { return point.y <= highest; })) return;
    // Set before the delay, so that further contacts do not start a second one.
    isDone = true;
    After(delay, &DebrisController::Destruct);
}

void DebrisController::Destruct() {
    destructible->reason = EDestructReason::Drop;
    destructible->Destruct(fragmentsPrefab);
    SoundManager::Instance().Play("debrisdrop");
}
