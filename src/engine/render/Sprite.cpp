/*
 * Wraps a bare picture as an unsliced sprite, or gives an empty handle for an empty picture.
 */
#include "engine/render/Sprite.h"

#include <algorithm>

Sprite Sprite::FromPicture(Picture picture, float pixelsPerUnit, std::string name) {
    if (picture.Empty()) return {};
    // 200 pixels at 100 a unit give a half of 1, so bounds from -1 to 1.
    const Vec2 half = Vec2(picture.size.width, picture.size.height) / (2 * pixelsPerUnit);
    // Must be read before the picture is moved into the texture; one pixel with alpha 254 makes it
    // false.
    const bool opaque = std::ranges::all_of(picture.pixels, [](Pixel pixel) { return pixel.a == UINT8_MAX; });
    return Sprite({.name = std::move(name),
                   .texture = Texture::Create(std::move(picture)),
                   .bounds = {-half, half},
                   .ink = {-half, half},
                   .uv = {{0, 1}, {1, 0}},
                   .opaque = opaque});
}
