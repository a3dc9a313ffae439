/*
 * Drops a tile that has lost its footing. On each late frame two short downward rays look for a
 * platform, the time without one accumulates, and past the delay the tile is destructed and
 * whatever the destruct returns is given a velocity.
 */
#include "actors/hazards/ExplosiveFalldown.h"

#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "run/tiles/DestructibleTile.h"

namespace {
// The probes start inside its two ends and just under it.
constexpr float probeInset = 0.1f;
constexpr float probeDrop = 0.05f;
constexpr float probeLength = 0.1f;
}  // namespace

AUTHORABLE(ExplosiveFalldown);

void ExplosiveFalldown::Describe(Type<ExplosiveFalldown>& type) {
    type.Required("col", &ExplosiveFalldown::col)
        .Required("destructible", &ExplosiveFalldown::destructible)
        .Field("speed", &ExplosiveFalldown::speed)
        .Field("platformLayer", &ExplosiveFalldown::platformLayer)
        .Field("delay", &ExplosiveFalldown::delay);
}

void ExplosiveFalldown::OnLateFrame() {
    if (!col->IsEnabled() || IsSupported()) return;
    // The test precedes the addition. With a delay of 0.1 and frames of 0.04 s, the timer reads 0,
    // 0.04, 0.08 and 0.12, so the fourth unsupported frame breaks the tile.
    if (timer > delay) Fall();
    timer += Time::Delta();
}

bool ExplosiveFalldown::IsSupported() const {
    const Rect bounds = col->Bounds();
    const auto restsAt = [&](float x) {
        return bool(Physics::RayCast({x, bounds.min.y - probeDrop}, {0, -1}, probeLength, platformLayer));
    };
    // One end on a platform is enough to hold the tile.
    return restsAt(bounds.min.x + probeInset) || restsAt(bounds.max.x - probeInset);
}

void ExplosiveFalldown::Fall() {
    destructible->reason = EDestructReason::Falldown;
    const SceneObject* fallen = destructible->Destruct();
    if (Body* body = fallen ? fallen->Get<Body>() : nullptr) body->SetVelocity(speed);
}
