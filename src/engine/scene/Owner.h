#pragma once

#include "engine/scene/SceneObject.h"

/// One life of a scene object: it ends when the object is destroyed or goes back to its pool. Every tween, routine,
/// delayed call and listener has an owner and ends with it, so its code may hold plain pointers into that object.
class Owner {
public:
    Owner() = default;
    Owner(SceneObject& object) : object(object), life(object.Life()) {}
    Owner(const Component& component) : Owner(component.Object()) {}

    /// Null once the life is over.
    SceneObject* Get() const {
        SceneObject* target = object.Get();
        return target && target->Life() == life ? target : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }

    /// Runs the code under the object's guard, unless the life is over.
    void Run(auto&& code) const {
        if (const SceneObject* target = Get()) target->Guard(code);
    }

private:
    Ref<SceneObject> object;
    std::uint32_t life = 0;
};
