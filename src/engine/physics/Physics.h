#pragma once

#include <vector>

#include "engine/base/LayerMask.h"
#include "engine/physics/Collider.h"

/// What a ray struck; false when it struck nothing.
struct RayHit {
    Collider* collider = nullptr;
    Vec2 point{0, 0};
    Vec2 normal{0, 0};
    float distance = 0;

    explicit operator bool() const { return collider != nullptr; }
    SceneObject& Object() const { return collider->Object(); }
};

/// Queries see every live collider, triggers too, where its object is now. The pointers that they give last until
/// the end of the frame.
namespace Physics {

/// The nearest hit. A ray that starts inside a shape hits it at distance 0; one without length or direction hits
/// nothing. It passes through the colliders on and below `caster`.
RayHit RayCast(Vec2 origin, Vec2 direction, float length, LayerMask layers = LayerMask::All(),
               const SceneObject* caster = nullptr);

/// Each collider whose shape the circle touches, once.
std::vector<Collider*> OverlapCircle(Vec2 centre, float radius, LayerMask layers = LayerMask::All());

/// What pulls on bodies. Debris has its own.
void SetGravity(Vec2 gravity);

}  // namespace Physics
