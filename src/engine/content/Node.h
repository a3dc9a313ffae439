#pragma once

#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

/// Bad content. Its text begins with the file and the line.
struct ContentError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A piece of a content file that knows where it was written. Asking it for what it is not throws a `ContentError`.
class Node {
public:
    enum class Kind { Null, Scalar, List, Map };

    /// Parses YAML. A key that occurs twice in a map is an error.
    static Node Parse(std::string_view text, std::string file);
    /// A new node that errors blame on the same line as this one.
    Node Derive(Kind newKind, std::string newText = "") const;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Scalar; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    const std::string& Text() const;
    /// A null counts as an empty list, and as an empty map.
    std::span<const Node> Items() const;
    /// A map's values in the order written. Each knows its `Key`.
    std::span<const Node> Entries() const;
    const std::string& Key() const { return key; }

    /// A map's value, or null.
    const Node* Find(std::string_view name) const;
    /// A map's value that must be there.
    const Node& operator[](std::string_view name) const;

    /// "file:line"
    std::string Where() const;
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        throw ContentError(Where() + ": " + fmt::vformat(format, fmt::make_format_args(args...)));
    }

    // Editing, for inheritance.

    Node& Append(Node item);
    /// Replaces the value in its place, or adds it at the end.
    Node& Set(std::string name, Node value);
    void Erase(std::string_view name);
    /// The items or entries.
    std::span<Node> Edit();

    /// What was made from this node, kept so that it is made only once; see `Reader<std::shared_ptr<const T>>`.
    mutable std::shared_ptr<const void> made;

private:
    friend class NodeBuilder;

    Kind kind = Kind::Null;
    int line = 0;
    std::shared_ptr<const std::string> file;
    std::string key;
    std::string text;
    /// Shared by the copies of a node until one of them is edited, for a template is copied into all that inherit
    /// from it and each changes only a little of it.
    std::shared_ptr<std::vector<Node>> children;

    /// The children, for editing: this node's own, copied from what it shares first.
    std::vector<Node>& Own();
    std::span<const Node> All() const;
};
