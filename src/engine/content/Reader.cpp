/*
 * Defines the readers of plain values, which the templates in Reader.h fall back on for fields,
 * list items and map keys. Text or a number of values that does not fit fails on the node that
 * holds it. Vectors, colours and rectangles hand their lists to the array reader, which is what
 * rejects a wrong length.
 */
#include "engine/content/Type.h"
#include "engine/scene/Layers.h"

bool Reader<bool>::Read(const Node& node) {
    if (node.Text() != "true" && node.Text() != "false") node.Fail("{} is neither true nor false", node.Text());
    return node.Text() == "true";
}

std::string Reader<std::string>::Read(const Node& node) {
    return node.IsNull() ? "" : node.Text();
}

Vec2 Reader<Vec2>::Read(const Node& node) {
    if (node.IsScalar()) return Vec2(::Read<float>(node));
    const auto [x, y] = ::Read<std::array<float, 2>>(node);
    return {x, y};
}

Vec3 Reader<Vec3>::Read(const Node& node) {
    if (node.IsScalar()) return Vec3(::Read<float>(node));
    // [3, 4] becomes (3, 4, 0). Any length other than two or three fails in the array reader.
    if (node.Items().size() == 2) return {::Read<Vec2>(node), 0};
    const auto [x, y, z] = ::Read<std::array<float, 3>>(node);
    return {x, y, z};
}

Color Reader<Color>::Read(const Node& node) {
    // In YAML an unquoted # after a space starts a comment, so such a colour arrives as null.
    if (node.IsNull()) node.Fail("expected a colour; one that begins with # needs quotes");
    if (node.IsScalar()) {
        const auto color = Color::Parse(node.Text());
        if (!color) node.Fail("{} is not a colour", node.Text());
        return *color;
    }
    // Three channels are opaque: [1, 0, 0] becomes (1, 0, 0, 1).
    if (node.Items().size() == 3) {
        const Vec3 channels = ::Read<Vec3>(node);
        return {channels.r, channels.g, channels.b, 1};
    }
    const auto [r, g, b, a] = ::Read<std::array<float, 4>>(node);
    return {r, g, b, a};
}

Rect Reader<Rect>::Read(const Node& node) {
    const auto [left, bottom, right, top] = ::Read<std::array<float, 4>>(node);
    return {{left, bottom}, {right, top}};
}

LayerMask Reader<LayerMask>::Read(const Node& node) {
    LayerMask mask;
    // A single name is treated as a list of one, so both forms fail on the very name that is
    // wrong.
    for (const Node& name : node.IsScalar() ? std::span(&node, 1) : node.Items()) {
        const auto layer = Layers::Find(name.Text());
        if (!layer) name.Fail("unknown layer {}", name.Text());
        mask = mask | LayerMask::Of(*layer);
    }
    return mask;
}

Node Reader<Node>::Read(const Node& node) {
    return node;
}

int ReadEnumerator(const Node& node, std::span<const Enumerator> enumerators) {
    const auto found = std::ranges::find(enumerators, node.Text(), &Enumerator::name);
    if (found != enumerators.end()) return found->value;

    std::string choices;
    // Each choice brings its own leading space, which is why the message has none after the colon.
    for (const Enumerator& each : enumerators) choices += fmt::format(" {}", each.name);
    node.Fail("{} is none of:{}", node.Text(), choices);
}
