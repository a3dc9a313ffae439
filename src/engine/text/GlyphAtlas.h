#pragma once

#include <map>
#include <memory>

#include "engine/base/Rect.h"
#include "engine/text/Font.h"

class Texture;

/// A glyph as it lies in a texture. It keeps that texture alive.
struct GlyphPicture {
    std::shared_ptr<const Texture> page;  ///< Null when the glyph has no ink.
    Rect area;                            ///< In ems, from the glyph's origin.
    Rect uv;
};

/// Draws glyphs into a shared texture as they are first needed. When the page is full a fresh one is begun; the old
/// one goes with the last text that shows from it.
class GlyphAtlas {
public:
    /// The size at which to draw glyphs that are seen at `pixelsPerEm`. Few sizes are used, so that labels share
    /// glyphs, and small ones are drawn larger, so that they stay crisp between pixels.
    static int Resolution(float pixelsPerEm);

    /// `growth` moves the glyph's edge outwards, in ems.
    GlyphPicture Find(const Font& font, std::uint32_t glyph, int resolution, float growth);

private:
    struct Key {
        const Font* font;
        std::uint32_t glyph;
        int resolution;
        float growth;

        auto operator<=>(const Key&) const = default;
    };

    struct Shelf {
        glm::ivec2 next;
        int height;
    };

    GlyphPicture Add(const GlyphBitmap& bitmap, int resolution);
    glm::ivec2 Reserve(glm::ivec2 size);
    void TurnPage();

    std::shared_ptr<Texture> page;
    std::vector<Shelf> shelves;
    std::map<Key, GlyphPicture> pictures;
};
