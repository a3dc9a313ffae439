/*
 * Keeps a collider's Box2D fixtures in line with its object, and does the work late. Most changes
 * only put the collider on the world's `stale` list; `Sync` then compares the new shape and layer
 * with those last built, and replaces the fixtures if they differ. `Rebuild` drops them at once
 * instead.
 */
#include "engine/physics/Collider.h"

#include "engine/content/Type.h"
#include "engine/physics/Fixtures.h"
#include "engine/physics/PhysicsWorld.h"

AUTHORABLE(BoxCollider);
AUTHORABLE(CircleCollider);
AUTHORABLE(CapsuleCollider);

void Collider::Describe(Type<Collider>& type) {
    type.Base<Component>().Field("isTrigger", &Collider::isTrigger).Field("offset", &Collider::offset);
}

void BoxCollider::Describe(Type<BoxCollider>& type) {
    type.Base<Collider>().Field("size", &BoxCollider::size);
}

void CircleCollider::Describe(Type<CircleCollider>& type) {
    type.Base<Collider>().Field("radius", &CircleCollider::radius);
}

void CapsuleCollider::Describe(Type<CapsuleCollider>& type) {
    type.Base<Collider>().Field("size", &CapsuleCollider::size);
}

void Collider::SetTrigger(bool value) {
    if (std::exchange(isTrigger, value) != value) Rebuild();
}

Body* Collider::AttachedBody() const {
    Body* nearest = Object().GetInParents<Body>();
    return nearest && nearest->IsEnabled() ? nearest : nullptr;
}

void Collider::OnDisable() {
    Rebuild();
    // The list holds bare pointers, so a collider must leave it here.
    if (std::exchange(isStale, false)) std::erase(ThePhysics().stale, this);
    ThePhysics().contacts.Withdraw(*this);
}

void Collider::MarkStale() {
    if (isStale || !IsLive()) return;
    isStale = true;
    ThePhysics().stale.push_back(this);
}

void Collider::Rebuild() {
    if (carrier) Fixtures::Remove(*std::exchange(carrier, nullptr), *this);
    MarkStale();
}

void Collider::Sync() {
    isStale = false;
    // Existing fixtures stay on their carrier until a `Rebuild`, so the body is looked up only
    // when there are none.
    if (!carrier) body = AttachedBody();
    // In the middle of an activation, a body may not have had its turn. It rebuilds its colliders when it has.
    if (body && !body->simulated) return;

    Affine placement = Object().ToWorld();
    // Fixtures lie relative to their body: with the body at (10, 5) and the collider at (10, 6),
    // the shape is built around (0, 1). Moving both together leaves it unchanged, and nothing is
    // rebuilt.
    if (body) placement.origin -= body->FollowObject();
    const Shape shape = ShapeAt(placement);
    if (carrier && builtLayer == Object().Layer() && shape.Matches(builtShape)) return;

    if (carrier) Fixtures::Remove(*carrier, *this);
    carrier = body ? body->simulated : ThePhysics().scenery;
    builtShape = shape;
    builtLayer = Object().Layer();
    Fixtures::Add(*carrier, shape, *this);
}
