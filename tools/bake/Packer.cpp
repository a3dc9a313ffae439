/*
 * Arranges the baked sprites on one page and copies them into it. A range of page widths is tried,
 * the layout with the least area wins, and only then are pixels copied and entries given their
 * positions. Layouts count in cells, not pixels, and place i belongs to sprite i throughout.
 */
#include <algorithm>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <stb_rect_pack.h>

#include "Atlas.h"

namespace {

/// The side of a pixel of the smallest mipmap. Sprites are packed in such cells, with one spare cell all round, so
/// that no level mixes two of them.
constexpr int cell = 1 << (AtlasFile::levelCount - 1);
constexpr int maxCells = maxAtlasSide / cell;
constexpr int widthStep = 16;

struct Layout {
    int width = 0, height = 0;
    std::vector<stbrp_rect> places;

    int Area() const { return width * height; }
};

int CellsFor(int pixels) {
    // Rounds up, then adds a spare cell on each side: cell + 1 pixels of ink take 2 + 2 = 4 cells.
    return (pixels + cell - 1) / cell + 2;
}

std::optional<Layout> LayOut(const std::vector<BakedSprite>& sprites, int width) {
    Layout layout{.width = width, .height = 1};
    for (const BakedSprite& sprite : sprites)
        layout.places.push_back({.w = CellsFor(sprite.ink.width), .h = CellsFor(sprite.ink.height)});
    stbrp_context packer;
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, maxCells, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, layout.places.data(), static_cast<int>(sprites.size()))) return std::nullopt;
    // The packer was offered the full height; the page keeps only the rows in use, and at least
    // one.
    for (const stbrp_rect& place : layout.places) layout.height = std::max(layout.height, place.y + place.h);
    return layout;
}

Layout SmallestLayout(const std::vector<BakedSprite>& sprites) {
    std::optional<Layout> best;
    for (int width = widthStep; width <= maxCells; width += widthStep) {
        const std::optional<Layout> layout = LayOut(sprites, width);
        // On equal areas the earlier, narrower layout stays.
        if (layout && (!best || layout->Area() < best->Area())) best = layout;
    }
    if (!best) throw std::runtime_error(fmt::format("the sprites do not fit in {0} x {0} pixels", maxAtlasSide));
    return *best;
}

void Place(const BakedSprite& sprite, const stbrp_rect& place, Bitmap& page) {
    const Bitmap& ink = sprite.ink;
    for (int y = 0; y < place.h * cell; ++y) {
        // Clamping repeats the ink's edge pixels through the spare cells and the rounding, so
        // filtering there meets the sprite's own colours.
        const int row = std::clamp(y - cell, 0, ink.height - 1);
        for (int x = 0; x < place.w * cell; ++x) {
            // Adding a multiple of the width keeps the remainder from going negative without
            // changing it: for ink 10 pixels wide, x = cell - 1 gives column 9.
            const int wrapped = (x - cell + cell * ink.width) % ink.width;
            const int column = sprite.entry.tiles ? wrapped : std::clamp(x - cell, 0, ink.width - 1);
            page.At(place.x * cell + x, place.y * cell + y) = ink.At(column, row);
        }
    }
}

}  // namespace

Atlas Pack(const std::vector<BakedSprite>& sprites) {
    const Layout layout = SmallestLayout(sprites);
    Atlas atlas{.page = {layout.width * cell, layout.height * cell}};
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        Place(sprites[i], layout.places[i], atlas.page);
        AtlasFile::Entry& entry = atlas.entries.emplace_back(sprites[i].entry);
        // Skips the spare cell, so that the entry points at the ink itself.
        entry.x = (layout.places[i].x + 1) * cell;
        entry.y = (layout.places[i].y + 1) * cell;
    }
    return atlas;
}
