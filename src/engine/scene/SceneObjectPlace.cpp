/*
 * Keeps an object's local place and works out its world place late. Setters that change a value
 * mark the object and its descendants as moved, and Place recomputes the stored map and clears the
 * mark. A marked object thus has no unmarked descendants, which lets MarkMoved stop early.
 */
#include <utility>

#include "engine/scene/SceneObject.h"

void SceneObject::SetLocalPosition(Vec2 value) {
    if (std::exchange(position, value) != value) MarkMoved();
}

void SceneObject::SetLocalScale(Vec2 value) {
    if (std::exchange(scale, value) != value) MarkMoved();
}

void SceneObject::SetLocalRotation(Vec3 value) {
    if (std::exchange(rotation, value) != value) MarkMoved();
}

void SceneObject::SetLayer(int value) {
    if (std::exchange(layer, value) != value) MarkMoved();
}

void SceneObject::SetPosition(Vec2 value) {
    if (!parent) return SetLocalPosition(value);
    const Affine& above = parent->ToWorld();
    // Undoes the parent's origin, then its axes: under a parent at (10, 0) scaled by 2, world (14,
    // 0) becomes local (2, 0). Flat axes have no inverse, so the position then stays.
    if (!above.IsFlat()) SetLocalPosition(Affine{above.x, above.y}.Inverse().Vector(value - above.origin));
}

Affine SceneObject::ToParent() const {
    Affine map = Affine::From(position, rotation.z, scale);
    if (rotation.x == 0 && rotation.y == 0) return map;
    // Turned about x, then about y, and seen from the front.
    const Vec2 pitch = Direction(rotation.x), yaw = Direction(rotation.y);
    const Affine tilt{{yaw.x, 0}, {pitch.y * yaw.y, pitch.x}};
    // Tilting turns the axes about the object's own origin, so the position passes through
    // unchanged.
    return {tilt.Vector(map.x), tilt.Vector(map.y), position};
}

void SceneObject::Place() const {
    toWorld = parent ? parent->ToWorld() * ToParent() : ToParent();
    moved = false;
}

void SceneObject::MarkMoved() {
    if (moved) return;  // So is everything below it.
    moved = true;
    for (SceneObject* child : children) child->MarkMoved();
    for (const auto& component : components)
        if (component->watchesMoves) component->OnMoved();
}
