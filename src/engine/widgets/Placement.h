#pragma once

#include "engine/content/Reader.h"

/// A point of a rectangle, in shares of its size from the bottom left. Content gives two numbers or a name: center,
/// left, right, top, bottom, top-left, top-right, bottom-left, bottom-right.
struct Alignment {
    Vec2 shares{0.5f, 0.5f};

    bool operator==(const Alignment&) const = default;
};

DECLARE_READER(Alignment);

/// Distances inwards from the sides of a rectangle. Content gives one number, [x, y] or [left, top, right, bottom].
struct Margins {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Total() const { return {left + right, top + bottom}; }
    Rect Inside(Rect area) const { return {area.min + Vec2(left, bottom), area.max - Vec2(right, top)}; }

    bool operator==(const Margins&) const = default;
};

DECLARE_READER(Margins);
