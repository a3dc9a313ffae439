/*
 * Shapes text with HarfBuzz and draws glyphs with FreeType, both reading the same font bytes.
 * Shape turns characters into glyph ids and spacing in ems; Rasterize takes such an id and gives
 * its coverage in pixels. The const methods reuse one buffer, face and pen, so calls on the same
 * font must not overlap.
 */
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftoutln.h>
#include <freetype/ftstroke.h>
#include <hb.h>

namespace {

// FreeType measures scaled outlines in 64ths of a pixel: 96 is 1.5 pixels.
constexpr int subpixels = 64;

/// An empty bitmap with room for the outline when it has grown.
GlyphBitmap BlankFor(const FT_Outline& outline, float growth) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    // Edges round outwards to whole pixels. With a growth of 1, an outline from 10 to 150 units
    // reaches from -1 to 4, which makes the bitmap 5 wide.
    const auto below = [growth](FT_Pos edge) { return int(std::floor(float(edge) / subpixels - growth)); };
    const auto above = [growth](FT_Pos edge) { return int(std::ceil(float(edge) / subpixels + growth)); };

    GlyphBitmap bitmap{.size = {above(box.xMax) - below(box.xMin), above(box.yMax) - below(box.yMin)},
                       .topLeft = {below(box.xMin), above(box.yMax)}};
    // Resizing fills with zeros, which PaintSpans needs, as it keeps the larger of old and new
    // coverage.
    bitmap.coverage.resize(std::size_t(bitmap.size.x) * bitmap.size.y);
    return bitmap;
}

void PaintSpans(int y, int count, const FT_Span* spans, void* target) {
    auto& bitmap = *static_cast<GlyphBitmap*>(target);
    // Spans count y upwards, rows run downwards. With topLeft (-1, 4) and a width of 5, y = 3
    // gives 1, so x = -1 lands on index 0; y = 2 gives 6, and the same x lands on 5.
    const int row = (bitmap.topLeft.y - 1 - y) * bitmap.size.x - bitmap.topLeft.x;
    for (const FT_Span* span = spans; span != spans + count; ++span) {
        for (int x = span->x; x < span->x + span->len; ++x) {
            // The plain and the grown outline overlap; adding them would overflow a byte.
            bitmap.coverage[row + x] = std::max(bitmap.coverage[row + x], span->coverage);
        }
    }
}

/// Adds the outline to what the bitmap already covers.
void Paint(FT_Library library, FT_Outline& outline, GlyphBitmap& bitmap) {
    const glm::ivec2 corner = bitmap.topLeft;
    // Direct mode sends spans to PaintSpans instead of filling an FT_Bitmap. The clip box matches
    // the bitmap, so PaintSpans needs no bounds check of its own.
    FT_Raster_Params parameters{.flags = FT_RASTER_FLAG_AA | FT_RASTER_FLAG_DIRECT | FT_RASTER_FLAG_CLIP,
                                .gray_spans = PaintSpans,
                                .user = &bitmap,
                                .clip_box = {corner.x, corner.y - bitmap.size.y, corner.x + bitmap.size.x, corner.y}};
    FT_Outline_Render(library, &outline, &parameters);
}

/// Paints the loaded glyph out to the far side of a round pen that runs along its edge.
void PaintGrown(FT_GlyphSlot slot, FT_Stroker pen, GlyphBitmap& bitmap) {
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(slot, &glyph) != 0) return;
    // Works on a copy of the slot's glyph. On success the border replaces and frees that copy, on
    // failure the copy remains, so one FT_Done_Glyph serves both.
    if (FT_Glyph_StrokeBorder(&glyph, pen, false, true) == 0) {
        Paint(slot->library, reinterpret_cast<FT_OutlineGlyph>(glyph)->outline, bitmap);
    }
    FT_Done_Glyph(glyph);
}

}  // namespace

struct Font::Handles {
    // The library frees the face along with itself. The pen must go before the library, and the
    // file after it, since the face reads the file's bytes in place. Handles that were never
    // opened are null, which these calls accept, so a constructor that throws cleans up here too.
    ~Handles() {
        FT_Stroker_Done(pen);
        FT_Done_FreeType(library);
        hb_font_destroy(shaper);
        hb_buffer_destroy(buffer);
        hb_blob_destroy(file);
    }

    hb_blob_t* file = nullptr;
    hb_font_t* shaper = nullptr;
    hb_buffer_t* buffer = hb_buffer_create();
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Stroker pen = nullptr;
};

Font::Font(const std::string& path, int faceIndex, float fattening)
    : handles(std::make_unique<Handles>()), fattening(fattening) {
    // A file that cannot be read gives an empty blob, which FT_New_Memory_Face then rejects, so
    // the one throw below covers it.
    handles->file = hb_blob_create_from_file(path.c_str());
    unsigned length = 0;
    const auto* bytes = reinterpret_cast<const FT_Byte*>(hb_blob_get_data(handles->file, &length));
    if (FT_Init_FreeType(&handles->library) != 0 || FT_Stroker_New(handles->library, &handles->pen) != 0 ||
        FT_New_Memory_Face(handles->library, bytes, length, faceIndex, &handles->face) != 0) {
        throw std::runtime_error("cannot open the font " + path);
    }
    hb_face_t* face = hb_face_create(handles->file, faceIndex);
    handles->shaper = hb_font_create(face);
    // The shaper holds its own reference to the face.
    hb_face_destroy(face);
}

// Defined here because the unique_ptr needs the complete Handles to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    // Index 0 is the glyph for missing characters.
    return FT_Get_Char_Index(handles->face, character) != 0;
}

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
    constexpr hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    hb_buffer_t* buffer = handles->buffer;
    hb_buffer_clear_contents(buffer);
    // HarfBuzz numbers clusters by position in this text, which is how a glyph finds its character
    // later.
    hb_buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), int(text.size()), 0, -1);
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer, hb_language_from_string("und", -1));  // The face decides, not the desktop's locale.
    hb_buffer_guess_segment_properties(buffer);
    hb_shape(handles->shaper, buffer, &noLigatures, 1);

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer, nullptr);
    // The shaper's scale defaults to the face's units per em, so an advance of 512 in a face of
    // 1024 becomes 0.5.
    const float em = handles->face->units_per_EM;
    std::vector<ShapedGlyph> glyphs;
    for (unsigned i = 0; i < count; ++i) {
        glyphs.push_back({infos[i].codepoint, int(infos[i].cluster), float(places[i].x_advance) / em,
                          glm::vec2(places[i].x_offset, places[i].y_offset) / em});
    }
    return glyphs;
}

GlyphBitmap Font::Rasterize(std::uint32_t glyph, int pixelsPerEm, float growth) const {
    FT_Face face = handles->face;
    FT_Set_Pixel_Sizes(face, 0, pixelsPerEm);
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) return {};
    // A space has no outline and gives an empty bitmap, as does a glyph that fails to load.
    if (face->glyph->outline.n_points == 0) return {};

    GlyphBitmap bitmap = BlankFor(face->glyph->outline, growth);
    Paint(handles->library, face->glyph->outline, bitmap);
    if (growth > 0) {
        // The radius is in 64ths too: a growth of 1.5 becomes 96.
        FT_Stroker_Set(handles->pen, std::lround(growth * subpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        PaintGrown(face->glyph, handles->pen, bitmap);
    }
    return bitmap;
}
