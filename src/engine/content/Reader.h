#pragma once

#include <array>
#include <map>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/EnumNames.h"
#include "engine/base/LayerMask.h"
#include "engine/base/Rect.h"
#include "engine/base/Strings.h"
#include "engine/content/Node.h"
#include "engine/content/Paths.h"

/// How content gives a value of one type. A specialisation has `static T Read(const Node&)`, or
/// `static T Read(const Node&, SceneObject* from)` when the value holds paths, which start at `from`.
/// A class with a `Describe` needs none: it is read as a map of its fields.
template <class T>
struct Reader;

template <class T>
void ReadFields(const Node& node, T& value, SceneObject* from);

template <class T>
void ReadInto(const Node& node, T& value, SceneObject* from = nullptr) {
    if constexpr (requires { Reader<T>::Read(node, from); }) {
        value = Reader<T>::Read(node, from);
    } else if constexpr (requires { Reader<T>::Read(node); }) {
        value = Reader<T>::Read(node);
    } else {
        ReadFields(node, value, from);
    }
}

template <class T>
T Read(const Node& node, SceneObject* from = nullptr) {
    T value{};
    ReadInto(node, value, from);
    return value;
}

/// Declares the reader of a type, to be defined in a .cpp file.
#define DECLARE_READER(T)                \
    template <>                          \
    struct Reader<T> {                   \
        static T Read(const Node& node); \
    }

DECLARE_READER(bool);
DECLARE_READER(std::string);
DECLARE_READER(Vec2);       ///< [x, y], or one number for both.
DECLARE_READER(Vec3);       ///< [x, y, z], [x, y], or one number for all.
DECLARE_READER(Color);      ///< "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a].
DECLARE_READER(Rect);       ///< [left, bottom, right, top].
DECLARE_READER(LayerMask);  ///< A list of layer names.
DECLARE_READER(Node);

int ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators);

template <class T>
requires(std::is_arithmetic_v<T> && !std::same_as<T, bool>) struct Reader<T> {
    static T Read(const Node& node) {
        const auto number = ParseNumber<T>(node.Text());
        if (!number) node.Fail("{} is not a {}number", node.Text(), std::is_integral_v<T> ? "whole " : "");
        return *number;
    }
};

/// By name.
template <class T>
requires std::is_enum_v<T>
struct Reader<T> {
    static T Read(const Node& node) { return static_cast<T>(ReadEnumerator(node, Enumerators<T>())); }
};

/// By a path; see "engine/content/Paths.h". Null is the empty reference.
template <class T>
struct Reader<Ref<T>> {
    static Ref<T> Read(const Node& node, SceneObject* from) {
        if (node.IsNull()) return nullptr;
        if constexpr (std::same_as<T, SceneObject>) {
            return ResolveObject(node, node.Text(), from);
        } else {
            return static_cast<T&>(ResolveComponent(node, node.Text(), from, ComponentKind::Of<T>()));
        }
    }
};

template <class T>
struct Reader<std::vector<T>> {
    static std::vector<T> Read(const Node& node, SceneObject* from) {
        std::vector<T> list;
        list.reserve(node.Items().size());
        for (const Node& item : node.Items()) list.push_back(::Read<T>(item, from));
        return list;
    }
};

template <class T, std::size_t size>
struct Reader<std::array<T, size>> {
    static std::array<T, size> Read(const Node& node, SceneObject* from) {
        if (node.Items().size() != size) node.Fail("expected {} values", size);
        std::array<T, size> list{};
        for (std::size_t i = 0; i < size; ++i) ReadInto(node.Items()[i], list[i], from);
        return list;
    }
};

template <class T>
struct Reader<std::optional<T>> {
    static std::optional<T> Read(const Node& node, SceneObject* from) {
        return node.IsNull() ? std::nullopt : std::optional(::Read<T>(node, from));
    }
};

/// Any kind of map.
template <class T>
requires requires {
    typename T::mapped_type;
}
struct Reader<T> {
    static T Read(const Node& node, SceneObject* from) {
        T map;
        for (const Node& entry : node.Entries())
            map.emplace(::Read<typename T::key_type>(entry.Derive(Node::Kind::Scalar, entry.Key())),
                        ::Read<typename T::mapped_type>(entry, from));
        return map;
    }
};

/// Read once, and shared by every copy of a template. It can hold no paths, and a node is shared as one type only.
template <class T>
struct Reader<std::shared_ptr<const T>> {
    static std::shared_ptr<const T> Read(const Node& node) {
        if (!node.made) node.made = std::make_shared<const T>(::Read<T>(node));
        return std::static_pointer_cast<const T>(node.made);
    }
};
