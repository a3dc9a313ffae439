#pragma once

#include "engine/content/Node.h"
#include "engine/scene/SceneObject.h"

// How content points at objects. A path is names with "/" between them, and "." and ".." as usual. Its first name is
// the nearest object of that name: the shallowest below the starting object, else below its parent, and so on up.
// "Path#alias" picks one of several components of a class, and "auto" the nearest component of the class wanted.
// A path that leads nowhere is an error, blamed on `blame`.

/// A test for the components of one class.
struct ComponentKind {
    const std::type_info* type;
    bool (*matches)(const Component&);

    template <class T>
    static ComponentKind Of() {
        return {&typeid(T), [](const Component& component) { return dynamic_cast<const T*>(&component) != nullptr; }};
    }
};

SceneObject& ResolveObject(const Node& blame, std::string_view path, SceneObject* from);
Component& ResolveComponent(const Node& blame, std::string_view path, SceneObject* from, ComponentKind kind);

/// Null when there is none in the whole tree that `from` lies in.
Component* NearestComponent(SceneObject& from, ComponentKind kind);
