/*
 * Builds Box2D fixtures from shapes and measures against them. `Add` makes one polygon for four
 * points, a circle for one, and for two a pair of circles with a waist between; each fixture
 * carries its collider's address, by which `Remove` finds it again. The two tests below look at a
 * single fixture and leave choosing the candidates to the caller.
 */
#include "engine/physics/Fixtures.h"

#include <box2d/b2_distance.h>

#include "engine/physics/Collider.h"

namespace Fixtures {
namespace {

// Friction of boxes. Round shapes have 0, and as Box2D takes the root of the product, they slide
// on everything.
constexpr float grip = 0.4f;

// A capsule's waist is this much thinner than its ends, skin included, so that only the round ends
// slide along a wall: the waist's corners would catch on the seams.
constexpr float waistInset = 1.5f * b2_polygonRadius;

b2CircleShape Circle(Vec2 centre, float radius) {
    b2CircleShape circle;
    circle.m_p = ToBox2d(centre);
    circle.m_radius = radius;
    return circle;
}

// Needs four corners. Box2D builds the hull itself, so a mirrored box may run either way round.
b2PolygonShape Polygon(std::span<const Vec2> corners) {
    const b2Vec2 points[] = {ToBox2d(corners[0]), ToBox2d(corners[1]), ToBox2d(corners[2]), ToBox2d(corners[3])};
    b2PolygonShape polygon;
    polygon.Set(points, 4);
    return polygon;
}

// The ends must differ, or the axis has no direction. The lower limit on the width keeps Box2D
// from welding the corners of a very thin waist.
b2PolygonShape Waist(Vec2 from, Vec2 to, float radius) {
    const Vec2 axis = glm::normalize(to - from);
    const Vec2 side = Vec2(-axis.y, axis.x) * std::max(radius - waistInset, b2_linearSlop);
    return Polygon(std::array{from - side, to - side, to + side, from + side});
}

// The proxy points into `shape`, which must outlive it.
b2DistanceProxy Proxy(const b2Shape& shape) {
    b2DistanceProxy proxy;
    proxy.Set(&shape, 0);
    return proxy;
}

}  // namespace

void Add(b2Body& body, const Shape& shape, Collider& owner) {
    if (shape.IsFlat()) return;
    const std::span<const Vec2> points = shape.Points();
    const auto add = [&](const b2Shape& piece) {
        b2FixtureDef definition;
        definition.shape = &piece;
        definition.isSensor = owner.IsTrigger();
        definition.friction = points.size() == 4 ? grip : 0;
        // A bare address: the fixtures must be removed before the collider goes.
        definition.userData.pointer = reinterpret_cast<uintptr_t>(&owner);
        body.CreateFixture(&definition);
    };
    if (points.size() == 4) return add(Polygon(points));
    for (const Vec2 centre : points) add(Circle(centre, shape.Radius()));
    if (points.size() == 2) add(Waist(points[0], points[1], shape.Radius()));
}

void Remove(b2Body& body, const Collider& owner) {
    for (b2Fixture *fixture = body.GetFixtureList(), *next; fixture; fixture = next) {
        // Taken first, because destroying a fixture frees its link to the next.
        next = fixture->GetNext();
        if (&OwnerOf(*fixture) == &owner) body.DestroyFixture(fixture);
    }
}

std::optional<RayEntry> CastRay(const b2Fixture& fixture, Vec2 origin, Vec2 direction, float length) {
    // Box2D reports no hit for a ray that starts inside, so that case is answered here.
    if (fixture.TestPoint(ToBox2d(origin))) return RayEntry{0, -direction};
    // Cast in the body's own space, where a short ray keeps its length however far the level has run.
    const Vec2 start = origin - FromBox2d(fixture.GetBody()->GetPosition());
    // The second point is one unit along, so the fraction that comes back is a distance: 3 for a
    // hit 3 units away.
    const b2RayCastInput ray{ToBox2d(start), ToBox2d(start + direction), length};
    b2RayCastOutput entry;
    // No rotation is needed, as bodies never turn.
    if (!fixture.GetShape()->RayCast(&entry, ray, b2Transform({0, 0}, b2Rot(0)), 0)) return std::nullopt;
    return RayEntry{entry.fraction, FromBox2d(entry.normal)};
}

bool OverlapsCircle(const b2Fixture& fixture, Vec2 centre, float radius) {
    const b2CircleShape point = Circle({0, 0}, 0);
    const b2DistanceInput input{Proxy(*fixture.GetShape()), Proxy(point), fixture.GetBody()->GetTransform(),
                                b2Transform(ToBox2d(centre), b2Rot(0)), false};
    b2SimplexCache cache{};
    b2DistanceOutput output;
    b2Distance(&output, &cache, &input);
    const bool isRound = fixture.GetType() == b2Shape::e_circle;
    // The distance was measured without radii, so a round fixture's own is added: at 1.2 from its
    // centre, radii of 0.8 and 0.5 overlap.
    return output.distance <= radius + (isRound ? fixture.GetShape()->m_radius : 0);
}

}  // namespace Fixtures
