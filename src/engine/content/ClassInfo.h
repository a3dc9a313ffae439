#pragma once

#include <functional>

#include "engine/content/Paths.h"

/// An operation with its arguments, waiting for the component to run on.
using BoundCall = std::function<void(Component&)>;

/// One walk through a class's `Describe`: either to read fields from a map, or to find an operation.
class Walk {
public:
    Walk(const Node& fields, SceneObject* from) : from(from), fields(&fields), taken(fields.Entries().size()) {}
    Walk(std::string_view operation, std::span<const Node> arguments, SceneObject* from)
        : from(from), operation(operation), arguments(arguments) {}

    /// The value that was authored for a field, if any.
    const Node* Take(std::string_view field, bool required = false);
    /// Fails on a field that nothing took.
    void CheckAllTaken(const std::type_info& type) const;

    bool Wants(std::string_view name, std::size_t argumentCount) const {
        return name == operation && argumentCount == arguments.size();
    }

    SceneObject* from;
    const Node* fields = nullptr;
    std::string_view operation;
    std::span<const Node> arguments;
    BoundCall found;

private:
    std::vector<char> taken;
};

/// What content can do with a component class. `AUTHORABLE` makes one.
struct ClassInfo {
    std::string_view name;
    ComponentKind kind;
    std::unique_ptr<Component> (*create)();  ///< Null for a class that is only a base.
    void (*describe)(Component*, Walk&);
    void (*loaded)(Component&, const Node&);
    Component* (*instance)();  ///< For a class that has a static `Instance`.

    static const ClassInfo* Named(std::string_view name);
    static const ClassInfo* Of(const Component& component);
    static bool Register(const ClassInfo& info);

    void Read(Component& component, const Node& fields) const;
    /// Empty when the class has no operation of that name with as many arguments.
    BoundCall Bind(std::string_view operation, std::span<const Node> arguments, SceneObject* from) const;
};
