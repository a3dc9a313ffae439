/*
 * Checks where the atlas puts glyph pictures: a page that has filled up gives way to a new one,
 * and letters of one size stay together on a page.
 */
#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

TEST(GlyphAtlas, AFullPageLastsAsLongAsItIsShown) {
    FontLibrary fonts;
    const auto text = fonts.Shape(ParsePlainText("中"), Typeface::Chinese, ChineseScript::Simplified);
    const Font& font = *text.glyphs.at(0).font;
    const std::uint32_t glyph = text.glyphs[0].id;

    GlyphAtlas atlas;
    // Holding this picture keeps its page alive, so the comparison below is with a page that still
    // exists.
    GlyphPicture first = atlas.Find(font, glyph, 200, 0);
    EXPECT_EQ(atlas.Find(font, glyph, 200, 0).uv, first.uv);
    for (std::uint32_t other = 1; other < 100; ++other) atlas.Find(font, glyph + other, 200, 0);
    EXPECT_NE(atlas.Find(font, glyph, 200, 0).page, first.page);
    // A count of one means that the atlas has let go of the full page and `first` is its last
    // owner.
    EXPECT_EQ(first.page.use_count(), 1);
}

// Letters of one size differ in height, from the lower case to the capitals and those that reach below the line.
TEST(GlyphAtlas, LettersOfOneSizeShareShelvesWhateverTheirHeights) {
    FontLibrary fonts;
    const auto text = fonts.Shape(ParsePlainText("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz.,!?"),
                                  Typeface::Rounded, ChineseScript::Simplified);

    GlyphAtlas atlas;
    const auto page = atlas.Find(*text.glyphs.at(0).font, text.glyphs[0].id, 152, 0.135f).page;
    for (const auto& glyph : text.glyphs) EXPECT_EQ(atlas.Find(*glyph.font, glyph.id, 152, 0.135f).page, page);
}
