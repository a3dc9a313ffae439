#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/render/Texture.h"

/// All that is known of a sprite. Lengths are in units, with y up and the pivot at the origin.
struct SpriteData {
    std::string name;
    std::shared_ptr<const Texture> texture;
    Rect bounds;          ///< The authored rectangle.
    Rect ink;             ///< The part of it that has pixels.
    Rect uv;              ///< The texture coordinates at `ink.min` and `ink.max`.
    Vec2 sliceMin{0, 0};  ///< Nine-slice insets at the left and bottom.
    Vec2 sliceMax{0, 0};  ///< And at the right and top.
    bool opaque = false;
    bool opaqueMiddle = false;  ///< Of a sliced sprite: its middle piece has no holes, wherever it is drawn.
    bool clearMiddle = false;   ///< Of a sliced sprite, such as a frame: its middle piece shows nothing.
    /// A part of the authored rectangle that has no holes, wherever it is drawn; empty when there is none.
    Rect core;
    /// By the mipmap drawn from: how far in from each corner of the ink, along both of its sides, it shows nothing, so
    /// that those corners need not be drawn: bottom left, bottom right, top right, top left.
    std::array<std::array<float, 4>, 3> cuts{};
    /// By the mipmap drawn from: how far from the middle of `bounds` it shows nothing, so that a ring's middle need not
    /// be drawn.
    std::array<float, 3> hollow{};
    /// A part across which the colour changes evenly, with all that filtering reads around it, as a sky does.
    struct Even {
        Rect area;
        std::array<Color, 4> colors;  ///< At its corners: bottom left, bottom right, top right, top left.
    };
    /// Of an opaque sprite: the largest such parts, which do not overlap.
    std::vector<Even> evens;
};

/// A handle that is cheap to copy; it is false when it holds no sprite. Content gives a sprite by name, and code asks
/// the `SpriteLibrary`.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(SpriteData data) : data(std::make_shared<const SpriteData>(std::move(data))) {}
    /// The whole picture, with the pivot at its centre.
    static Sprite FromPicture(Picture picture, float pixelsPerUnit = 100, std::string name = "");

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Sprite&) const = default;
    /// Only for a handle that holds a sprite.
    const SpriteData* operator->() const { return data.get(); }

    /// These three give empty values when there is no sprite.
    std::string Name() const { return data ? data->name : ""; }
    Rect Bounds() const { return data ? data->bounds : Rect{}; }
    Vec2 Size() const { return Bounds().Size(); }
    bool IsSliced() const { return data && data->sliceMin + data->sliceMax != Vec2(0, 0); }

private:
    std::shared_ptr<const SpriteData> data;
};
