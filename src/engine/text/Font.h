#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

/// A glyph that shaping chose. Lengths are in ems, so they hold at any size.
struct ShapedGlyph {
    std::uint32_t id = 0;
    int character = 0;  ///< Which character of the shaped text it shows.
    float advance = 0;
    glm::vec2 offset{0};
};

/// How much of each pixel a glyph covers, top row first.
struct GlyphBitmap {
    glm::ivec2 size{0};
    glm::ivec2 topLeft{0};  ///< From the glyph's origin on the baseline, y up.
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file. The file is mapped, so only the glyphs in use are ever read.
class Font {
public:
    /// Throws `std::runtime_error` when the file holds no such face. A face that is heavy already takes only the
    /// share `fattening` of what a label asks for, so that its counters stay open.
    Font(const std::string& path, int faceIndex, float fattening);
    ~Font();

    bool Has(char32_t character) const;
    float Fattening() const { return fattening; }

    /// Picks and spaces the glyphs of one run of text: kerned, but without ligatures, as letters move one by one.
    std::vector<ShapedGlyph> Shape(std::u32string_view text) const;

    /// Draws a glyph at `pixelsPerEm`, with its edge moved outwards by `growth` pixels.
    GlyphBitmap Rasterize(std::uint32_t glyph, int pixelsPerEm, float growth) const;

private:
    struct Handles;
    std::unique_ptr<Handles> handles;
    float fattening;
};
