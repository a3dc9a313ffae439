#include "engine/content/Node.h"

#include <algorithm>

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

std::span<const Node> Node::Items() const {
    if (!IsList() && !IsNull()) Fail("expected a list");
    return children;
}

std::span<const Node> Node::Entries() const {
    if (!IsMap() && !IsNull()) Fail("expected a map");
    return children;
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
    made.reset();
    kind = Kind::List;
    return children.emplace_back(std::move(item));
}

Node& Node::Set(std::string name, Node value) {
    made.reset();
    kind = Kind::Map;
    value.key = std::move(name);
    const auto found = std::ranges::find(children, value.key, &Node::key);
    return found == children.end() ? children.emplace_back(std::move(value)) : (*found = std::move(value));
}

void Node::Erase(std::string_view name) {
    made.reset();
    std::erase_if(children, [name](const Node& child) { return child.key == name; });
}

std::span<Node> Node::Edit() {
    made.reset();
    return children;
}
