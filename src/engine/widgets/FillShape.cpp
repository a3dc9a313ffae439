#include "engine/widgets/FillShape.h"

namespace {

using Pieces = std::vector<std::vector<Vec2>>;

constexpr Vec2 centre{0.5f, 0.5f};

Pieces Box(Vec2 min, Vec2 max) {
    return {{min, {max.x, min.y}, max, {min.x, max.y}}};
}

/// Where a hand that has made `turns` clockwise turns meets the edge of the square.
Vec2 EdgePoint(float turns) {
    const Vec2 hand = Direction(90 - turns * 360);
    return centre + hand / (2 * std::max(std::abs(hand.x), std::abs(hand.y)));
}

/// One triangle for each eighth of a turn, as the edge is straight within those.
Pieces Dial(float amount, float sense) {
    constexpr float eighth = 0.125f;
    Pieces pieces;
    for (float from = 0; from < amount; from += eighth) {
        pieces.push_back({centre, EdgePoint(sense * from), EdgePoint(sense * std::min(from + eighth, amount))});
    }
    return pieces;
}

}  // namespace

std::optional<Rect> FilledBar(FillDirection direction, float amount) {
    switch (direction) {
    case FillDirection::Right: return Rect{{0, 0}, {amount, 1}};
    case FillDirection::Left: return Rect{{1 - amount, 0}, {1, 1}};
    case FillDirection::Up: return Rect{{0, 0}, {1, amount}};
    case FillDirection::Down: return Rect{{0, 1 - amount}, {1, 1}};
    default: return std::nullopt;
    }
}

std::vector<std::vector<Vec2>> FillShape(FillDirection direction, float amount) {
    if (const std::optional<Rect> bar = FilledBar(direction, amount)) return Box(bar->min, bar->max);
    return Dial(amount, direction == FillDirection::Clockwise ? 1 : -1);
}
