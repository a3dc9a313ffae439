#pragma once

#include <optional>

#include <box2d/box2d.h>

#include "engine/physics/Shape.h"

class Collider;

/// The glue between our shapes and Box2D's fixtures. Only the physics folder includes this.
namespace Fixtures {

inline b2Vec2 ToBox2d(Vec2 v) {
    return {v.x, v.y};
}
inline Vec2 FromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

/// Adds to `body` the fixtures that together make `shape`.
void Add(b2Body& body, const Shape& shape, Collider& owner);

/// Takes all of a collider's fixtures off `body`.
void Remove(b2Body& body, const Collider& owner);

inline Collider& OwnerOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

struct RayEntry {
    float distance = 0;
    Vec2 normal{};
};

/// Where a ray with a unit direction enters a fixture. One that starts inside enters at once.
std::optional<RayEntry> CastRay(const b2Fixture& fixture, Vec2 origin, Vec2 direction, float length);

/// Whether a circle overlaps a fixture, without the skin that Box2D puts around polygons.
bool OverlapsCircle(const b2Fixture& fixture, Vec2 centre, float radius);

/// Calls `visit(b2Fixture&)` for every fixture that may lie in the box between two corners.
template <class Visit>
void ForEachNear(const b2World& world, Vec2 corner, Vec2 opposite, Visit visit) {
    struct Callback : b2QueryCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        bool ReportFixture(b2Fixture* fixture) override {
            visit(*fixture);
            return true;
        }
        Visit& visit;
    } callback(visit);
    world.QueryAABB(&callback, {ToBox2d(glm::min(corner, opposite)), ToBox2d(glm::max(corner, opposite))});
}

}  // namespace Fixtures
