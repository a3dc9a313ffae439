/*
 * Reads alignments and margins from content, where the shape of the node decides how it is
 * understood.
 */
#include "engine/widgets/Placement.h"

namespace {

constexpr std::pair<std::string_view, Vec2> namedPoints[] = {
    {"top-left", {0, 1}},    {"top", {0.5f, 1}},       {"top-right", {1, 1}},
    {"left", {0, 0.5f}},     {"center", {0.5f, 0.5f}}, {"right", {1, 0.5f}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5f, 0}},    {"bottom-right", {1, 0}},
};

}  // namespace

Alignment Reader<Alignment>::Read(const Node& node) {
    if (node.IsList()) return {::Read<Vec2>(node)};
    // Names must match exactly; anything else ends in the failure below.
    for (const auto& [name, shares] : namedPoints) {
        if (node.Text() == name) return {shares};
    }
    node.Fail("{} is not a point of a rectangle, such as center, left or top-right", node.Text());
}

Margins Reader<Margins>::Read(const Node& node) {
    // A pair or a lone value goes on to the Vec2 reader: [8, 4] gives 8 at left and right, 4 at
    // top and bottom. Other lists are read as four numbers.
    if (node.IsList() && node.Items().size() != 2) {
        const auto [left, top, right, bottom] = ::Read<std::array<float, 4>>(node);
        return {left, top, right, bottom};
    }
    const Vec2 both = ::Read<Vec2>(node);
    return {both.x, both.y, both.x, both.y};
}
