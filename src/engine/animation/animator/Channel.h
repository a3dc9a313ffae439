#pragma once

#include <functional>
#include <variant>

#include "engine/content/Reader.h"
#include "engine/render/Sprite.h"

/// A property of one object that an animator drives, such as its angle or its sprite. Its name is "path:property",
/// or the property alone for the animator's own object.
struct Channel {
    using Value = std::variant<float, Vec2, Color, bool, Sprite>;

    /// Place, angle and scale are relative to what they are at this call.
    static Channel Bind(const Node& name, SceneObject& from);
    /// Any value of the type that the channel takes.
    static Value Example(const Node& name);

    /// Puts it back as it was found.
    void Restore() const { set(rest); }

    std::function<void(const Value&)> set;
    Value rest;
};
