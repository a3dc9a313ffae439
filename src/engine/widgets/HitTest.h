#pragma once

#include <optional>

#include "engine/scene/SceneObject.h"

// Pixels count from the bottom left of the screen.

/// What a pointer meets.
struct PointerHit {
    SceneObject* element = nullptr;  ///< The top-most graphic that takes touches, if any.
    bool interactable = true;        ///< False inside a group that is not.

    /// The object whose pointer handlers would take a press; null when there is none.
    SceneObject* Receiver() const;
};

PointerHit HitTest(Vec2 pixel);

/// Where the middle of an element's rectangle is seen; nothing when it is on no canvas that a camera sees.
std::optional<Vec2> CenterInPixels(const SceneObject& element);

/// The point of an element's own space that is seen at a pixel.
Vec2 PixelToLocal(const SceneObject& element, Vec2 pixel);

/// The nearest object, from this one upwards, with a live component that implements `Handler`; or null.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    for (; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (component->IsLive() && dynamic_cast<Handler*>(component.get())) return object;
        }
    }
    return nullptr;
}
