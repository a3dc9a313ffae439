#pragma once

#include "engine/content/ClassInfo.h"
#include "engine/content/Reader.h"

template <class T, class Described>
void WalkClass(void (*describe)(Type<Described>&), T* object, Walk& walk) {
    Type<Described> type(object, walk);
    describe(type);
}

/// Takes a class's one declaration of what content may set and call:
///
///     static void Describe(Type<SpringTile>& type) {
///         type.Base<TileController>().Field("needLock", &SpringTile::needLock).Operation("Bounce",
///         &SpringTile::Bounce);
///     }
///
/// Fields are read in the order declared. A class may also have a public `void Loaded(const Node&)`, which runs once
/// they are read and may `Fail` the node. A component's .cpp file says `AUTHORABLE(SpringTile);`.
template <class T>
class Type {
public:
    Type(T* object, Walk& walk) : object(object), walk(walk) {}

    /// All that a base class declares.
    template <class Parent>
    Type& Base() {
        WalkClass(&Parent::Describe, object, walk);
        return *this;
    }

    /// Keeps its default when content leaves it out.
    template <class Value, class Class>
    Type& Field(std::string_view name, Value Class::*member) {
        if (const Node* node = walk.Take(name)) ReadInto(*node, object->*member, walk.from);
        return *this;
    }

    template <class Value, class Class>
    Type& Required(std::string_view name, Value Class::*member) {
        if (const Node* node = walk.Take(name, true)) ReadInto(*node, object->*member, walk.from);
        return *this;
    }

    /// A field that goes through a setter.
    template <class Value, class Class>
    Type& Property(std::string_view name, void (Class::*set)(Value)) {
        if (const Node* node = walk.Take(name)) (object->*set)(Read<std::remove_cvref_t<Value>>(*node, walk.from));
        return *this;
    }

    /// The fields of an object that this one holds, which content names as though they were this class's own.
    template <class Held, class Class>
    Type& Holds(std::unique_ptr<Held> Class::*holder) {
        WalkClass(&Held::Describe, object ? (object->*holder).get() : nullptr, walk);
        return *this;
    }

    /// What event lists can call. One name may be declared with different numbers of arguments. An object or
    /// component is taken as a `Ref`.
    template <class Result, class Class, class... Args>
    Type& Operation(std::string_view name, Result (Class::*method)(Args...)) {
        if (walk.Wants(name, sizeof...(Args))) walk.found = Bind<Args...>(method, std::index_sequence_for<Args...>());
        return *this;
    }

private:
    template <class... Args, std::size_t... index>
    BoundCall Bind(auto method, std::index_sequence<index...>) const {
        return [method, ... values = Read<std::remove_cvref_t<Args>>(walk.arguments[index], walk.from)](
                   Component& target) { (static_cast<T&>(target).*method)(values...); };
    }

    T* object;
    Walk& walk;
};

template <class T>
void ReadFields(const Node& node, T& value, SceneObject* from) {
    static_assert(
        requires { &T::Describe; }, "this type has neither a Reader nor a Describe");
    Walk walk(node, from);
    WalkClass(&T::Describe, &value, walk);
    walk.CheckAllTaken(typeid(T));
    if constexpr (requires { value.Loaded(node); }) value.Loaded(node);
}

template <class T>
ClassInfo MakeClassInfo(std::string_view name) {
    ClassInfo info{name, ComponentKind::Of<T>()};
    info.describe = [](Component* component, Walk& walk) { WalkClass(&T::Describe, static_cast<T*>(component), walk); };
    if constexpr (std::is_default_constructible_v<T>) info.create = [] { return std::unique_ptr<Component>(new T()); };
    if constexpr (requires(T & value, const Node& node) { value.Loaded(node); })
        info.loaded = [](Component& component, const Node& node) { static_cast<T&>(component).Loaded(node); };
    if constexpr (requires { static_cast<T&>(T::Instance()); }) {
        info.instance = []() -> Component* { return &T::Instance(); };
    } else if constexpr (requires { static_cast<T*>(T::Instance()); }) {
        info.instance = []() -> Component* { return T::Instance(); };
    } else if constexpr (requires { static_cast<T*>(T::Instance().Get()); }) {
        info.instance = []() -> Component* { return T::Instance().Get(); };
    }
    return info;
}

/// Lets content name a component class.
#define AUTHORABLE(Class) \
    [[maybe_unused]] static const bool authorable##Class = ClassInfo::Register(MakeClassInfo<Class>(#Class))
