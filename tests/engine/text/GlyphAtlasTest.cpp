#include <gtest/gtest.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/GlyphAtlas.h"

TEST(GlyphAtlas, AFullPageLastsAsLongAsItIsShown) {
    FontLibrary fonts;
    const auto text = fonts.Shape(ParsePlainText("中"), Typeface::Chinese, ChineseScript::Simplified);
    const Font& font = *text.glyphs.at(0).font;
    const std::uint32_t glyph = text.glyphs[0].id;

    GlyphAtlas atlas;
    GlyphPicture first = atlas.Find(font, glyph, 200, 0);
    EXPECT_EQ(atlas.Find(font, glyph, 200, 0).uv, first.uv);
    for (std::uint32_t other = 1; other < 100; ++other) atlas.Find(font, glyph + other, 200, 0);
    EXPECT_NE(atlas.Find(font, glyph, 200, 0).page, first.page);
    EXPECT_EQ(first.page.use_count(), 1);
}
