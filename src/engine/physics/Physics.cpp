/*
 * Answers ray and circle queries and sets the world's gravity. Both queries go through `Current`,
 * which syncs stale colliders first, then filter the fixtures near their box by layer and test the
 * rest exactly.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/Fixtures.h"
#include "engine/physics/PhysicsWorld.h"

RayHit Physics::RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers, const SceneObject* caster) {
    RayHit nearest;
    direction = Normalized(direction);
    // Written as a negation so that a NaN length also ends here.
    if (!(length > 0) || direction == Vec2(0, 0)) return nearest;

    Fixtures::ForEachNear(ThePhysics().Current(), origin, origin + direction * length, [&](b2Fixture& fixture) {
        Collider& collider = Fixtures::OwnerOf(fixture);
        if (!layers.Has(collider.Object().Layer()) || (caster && collider.Object().IsWithin(*caster))) return;
        const auto entry = Fixtures::CastRay(fixture, origin, direction, length);
        // The check on `nearest` matters because its distance starts at 0, which would beat every
        // hit.
        if (!entry || (nearest && nearest.distance <= entry->distance)) return;
        nearest = {&collider, origin + direction * entry->distance, entry->normal, entry->distance};
    });
    return nearest;
}

std::vector<Collider*> Physics::OverlapCircle(Vec2 centre, float radius, LayerMask layers) {
    std::vector<Collider*> found;
    Fixtures::ForEachNear(ThePhysics().Current(), centre - radius, centre + radius, [&](b2Fixture& fixture) {
        Collider* collider = &Fixtures::OwnerOf(fixture);
        // A capsule has several fixtures, so its collider may come up again.
        if (!layers.Has(collider->Object().Layer()) || std::ranges::count(found, collider) > 0) return;
        if (Fixtures::OverlapsCircle(fixture, centre, radius)) found.push_back(collider);
    });
    return found;
}

void Physics::SetGravity(Vec2 gravity) {
    ThePhysics().world.SetGravity(Fixtures::ToBox2d(gravity));
}
