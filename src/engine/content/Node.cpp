/*
 * Implements a node tree whose children are copied on write. Reading goes through All and leaves
 * the children shared, while every edit goes through Own, which first gives the node a vector of
 * its own. Access that does not fit the node's kind fails with its file and line.
 */
#include "engine/content/Node.h"

#include <algorithm>

// Takes over only the place in the file; key, children and `made` start out empty.
Node Node::Derive(Kind newKind, std::string newText) const {
    Node node;
    node.kind = newKind;
    node.line = line;
    node.file = file;
    node.text = std::move(newText);
    return node;
}

const std::string& Node::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return text;
}

std::span<const Node> Node::All() const {
    return children ? std::span<const Node>(*children) : std::span<const Node>();
}

std::vector<Node>& Node::Own() {
    // What was made from the old content no longer fits once the node is edited.
    made.reset();
    if (!children) {
        children = std::make_shared<std::vector<Node>>();
    } else if (children.use_count() > 1) {
        // Copies one level only: the grandchildren stay shared until their own parents are edited.
        children = std::make_shared<std::vector<Node>>(*children);
    }
    return *children;
}

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return All();
}

std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return All();
}

const Node* Node::Find(std::string_view name) const {
    const auto entries = Entries();
    const auto found = std::ranges::find(entries, name, &Node::key);
    return found == entries.end() ? nullptr : &*found;
}

const Node& Node::operator[](std::string_view name) const {
    const Node* found = Find(name);
    if (!found) Fail("{} is missing", name);
    return *found;
}

std::string Node::Where() const {
    return fmt::format("{}:{}", file ? *file : "", line);
}

Node& Node::Append(Node item) {
    kind = Kind::List;
    return Own().emplace_back(std::move(item));
}

Node& Node::Set(std::string name, Node value) {
    // The value was passed by copy, so it may come from this very map, whose entries can move
    // here.
    std::vector<Node>& entries = Own();
    kind = Kind::Map;
    value.key = std::move(name);
    const auto found = std::ranges::find(entries, value.key, &Node::key);
    // A replaced entry keeps its position, so the order of the map does not change.
    return found == entries.end() ? entries.emplace_back(std::move(value)) : (*found = std::move(value));
}

void Node::Erase(std::string_view name) {
    std::erase_if(Own(), [name](const Node& child) { return child.key == name; });
}

// The span is good only until entries are next added or erased.
std::span<Node> Node::Edit() {
    return Own();
}
