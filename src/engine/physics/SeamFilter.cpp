/*
 * Switches off a polygon's contact with a circle, for one step, where the circle touches only the
 * skin of a corner.
 */
#include "engine/physics/SeamFilter.h"

#include <algorithm>

#include <box2d/box2d.h>

void SeamFilter::PreSolve(b2Contact* contact, const b2Manifold*) {
    // Of a polygon and a circle, the polygon always comes first.
    const b2Fixture& first = *contact->GetFixtureA();
    if (first.GetType() != b2Shape::e_polygon || contact->GetFixtureB()->GetType() != b2Shape::e_circle) return;
    const auto& box = static_cast<const b2PolygonShape&>(*first.GetShape());
    // Box2D puts a vertex here for a corner contact, and the middle of the edge for a flat one.
    if (std::count(box.m_vertices, box.m_vertices + box.m_count, contact->GetManifold()->localPoint) == 0) return;

    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    if (manifold.separations[0] > -b2_polygonRadius) contact->SetEnabled(false);
}
