#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "engine/render/Texture.h"

namespace {

constexpr glm::ivec2 pageSize{2048, 1024};
constexpr int gap = 2;
constexpr int shelfStep = 8;
constexpr float shelfFill = 0.75f;  ///< Of a shelf's height, the least that a glyph on it takes.
constexpr int resolutions[] = {16, 20, 24, 28, 34, 40, 48, 58, 70, 84, 100, 124, 152, 200};
constexpr float oversampling = 1.6f;
constexpr float crispAnywhere = 40;  // From this many pixels on, half a pixel of blur no longer shows.

}  // namespace

int GlyphAtlas::Resolution(float pixelsPerEm) {
    const float wanted = std::max(pixelsPerEm, std::min(pixelsPerEm * oversampling, crispAnywhere));
    return *std::lower_bound(std::begin(resolutions), std::end(resolutions) - 1, wanted,
                             [](int resolution, float pixels) { return float(resolution) < pixels; });
}

GlyphPicture GlyphAtlas::Find(const Font& font, std::uint32_t glyph, int resolution, float growth) {
    const Key key{&font, glyph, resolution, growth};
    if (const auto known = pictures.find(key); known != pictures.end()) return known->second;
    const GlyphPicture picture = Add(font.Rasterize(glyph, resolution, growth * float(resolution)), resolution);
    return pictures[key] = picture;
}

GlyphPicture GlyphAtlas::Add(const GlyphBitmap& bitmap, int resolution) {
    if (bitmap.coverage.empty() || std::max(bitmap.size.x, bitmap.size.y) > pageSize.y / 2) return {};
    const glm::ivec2 corner = Reserve(bitmap.size + gap);
    page->WriteCoverage(corner.x, corner.y, {bitmap.size.x, bitmap.size.y}, bitmap.coverage);

    // The picture takes in one clear pixel all round, so that its edges fade out instead of being cut.
    const Vec2 size = Vec2(bitmap.size) + 2.f;
    const Vec2 bottomLeft = Vec2(bitmap.topLeft) + Vec2(-1, 1 - size.y);
    const Vec2 texel = Vec2(corner) - 1.f;
    return {page,
            {bottomLeft / float(resolution), (bottomLeft + size) / float(resolution)},
            {(texel + Vec2(0, size.y)) / Vec2(pageSize), (texel + Vec2(size.x, 0)) / Vec2(pageSize)}};
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
    const int height = (size.y + shelfStep - 1) / shelfStep * shelfStep;
    // The shortest shelf that the glyph takes most of the height of. The glyphs of one size differ in height, and with
    // a shelf for each height the page would run out of rows long before it ran out of width.
    Shelf* shortest = nullptr;
    for (Shelf& shelf : shelves) {
        if (shelf.height < height || shelf.height * shelfFill > height || shelf.next.x + size.x > pageSize.x) continue;
        if (!shortest || shelf.height < shortest->height) shortest = &shelf;
    }
    if (shortest) return std::exchange(shortest->next, shortest->next + glm::ivec2(size.x, 0));
    const auto firstFreeRow = [this] { return shelves.empty() ? gap : shelves.back().next.y + shelves.back().height; };
    if (!page || firstFreeRow() + height > pageSize.y) TurnPage();
    shelves.push_back({{gap, firstFreeRow()}, height});
    return Reserve(size);
}

void GlyphAtlas::TurnPage() {
    page = Texture::CreateCoverage({pageSize.x, pageSize.y});
    shelves.clear();
    pictures.clear();
}
