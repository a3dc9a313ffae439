/*
 * Follows text from markup to placed lines: parsing into styled characters, shaping into glyphs,
 * then typesetting within a width. The fixture runs these steps at size 10 and turns the result
 * back into strings, so a test can compare whole lines.
 */
#include <gmock/gmock.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextLayout.h"
#include "engine/text/Utf8.h"

namespace {

using testing::ElementsAre;

// Drops the styles and keeps the characters, so a tag that was understood vanishes and one that
// was not stays in the result.
std::string Shown(std::string_view markup) {
    std::u32string codes;
    for (const StyledCharacter& character : ParseRichText(markup)) codes += character.code;
    return Utf8::Encode(codes);
}

class Typesetter : public testing::Test {
protected:
    ShapedText Shape(std::string_view text, ChineseScript script = ChineseScript::Simplified) {
        return fonts.Shape(ParseRichText(text), Typeface::Rounded, script);
    }

    float Width(std::string_view text) { return Typeset(Shape(text), {.size = 10}).size.x; }

    std::vector<std::string> Lines(std::string_view text, float wrapWidth) {
        const ShapedText shaped = Shape(text);
        const TextLayout layout = Typeset(shaped, {.size = 10, .wrapWidth = wrapWidth});
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < layout.characters.size(); ++i) {
            // A new line begins where the height of the origin changes. The layout's characters
            // are matched by index to the shaped ones.
            if (i == 0 || layout.characters[i].origin.y != layout.characters[i - 1].origin.y) lines.emplace_back();
            lines.back() += Utf8::Encode({&shaped.characters[i].code, 1});
        }
        return lines;
    }

    FontLibrary fonts;
};

}  // namespace

TEST(RichText, TagsNestAndMayStayOpen) {
    // The sizes run none, 4, 6, 4, none, none. The last closing tag has nothing left to close and
    // is still not shown, and the colour stays open to the end.
    const auto text = ParseRichText("a<size=4>b<size=6>c</size>d</size><color=white>e</size>f");
    ASSERT_EQ(text.size(), 6u);
    EXPECT_EQ(text[0].size, std::nullopt);
    EXPECT_EQ(text[2].size, 6);
    EXPECT_EQ(text[3].size, 4);
    EXPECT_EQ(text[5].size, std::nullopt);
    EXPECT_FALSE(text[3].color);
    EXPECT_EQ(text[5].color, (Color{1, 1, 1, 1}));
}

TEST(RichText, ShowsWhatItCannotRead) {
    for (const char* text : {"a < b > c", "<b>x</b>", "<size=4", "<size=nan>", "<size=-1>", "<color=#12>", "<>", "<"}) {
        EXPECT_EQ(Shown(text), text);
    }
    // Each byte that cannot be decoded gets a mark of its own: three before the z, two after it.
    EXPECT_EQ(Shown("a\xFF\xE4\xB8z\xC0\xAF"), "a���z��");
    EXPECT_EQ(Shown("é中😀"), "é中😀");
}

TEST_F(Typesetter, KernsAndFallsBackByScript) {
    EXPECT_LT(Width("AV"), Width("A") + Width("V"));
    EXPECT_FLOAT_EQ(Width("<size=20>中"), 20);
    EXPECT_NE(Shape("骨").glyphs.at(0).id, Shape("骨", ChineseScript::Traditional).glyphs.at(0).id);
    EXPECT_GT(Width("😀"), 0) << "a missing glyph shows as a box";
}

TEST_F(Typesetter, WrapsAtSpacesAndBetweenIdeographs) {
    // The width is that of two words without the space behind them, so that space may hang over
    // the edge.
    EXPECT_THAT(Lines("hay hay hay", Width("hay hay")), ElementsAre("hay hay ", "hay"));
    EXPECT_THAT(Lines("a\n\nb", 100), ElementsAre("a\n", "\n", "b"));
    // Three ideographs of size 10 fill 30, but a comma may not begin a line, so the third one
    // moves down with it.
    EXPECT_THAT(Lines("一二三，四「五」", 30), ElementsAre("一二", "三，四", "「五」"));
    // Even with no room at all each line takes one character.
    EXPECT_THAT(Lines("ab", 0), ElementsAre("a", "b"));
}

TEST_F(Typesetter, LeavesNoWordAloneOnTheLastLine) {
    // Filling each line in turn would leave 3 words and 1; one word moves down to make it 2 and 2.
    EXPECT_THAT(Lines("hay hay hay hay", Width("hay hay hay")), ElementsAre("hay hay ", "hay hay"));
    EXPECT_THAT(Lines("一二三四五", 40), ElementsAre("一二三", "四五"));
    EXPECT_THAT(Lines("hay hay hay\nhay", 100), ElementsAre("hay hay hay\n", "hay")) << "a line of its own stays";
}

TEST_F(Typesetter, ShrinksRatherThanCutAWord) {
    const float room = Width("Costumes") * 0.7f;
    const TextLayout layout = TypesetToFit(Shape("Costumes"), {.size = 10, .wrapWidth = room}, {room, 100}, 0.5f);
    EXPECT_EQ(layout.lineCount, 1);
    EXPECT_NEAR(layout.characters[0].size, 7, 0.1f);
    // The box asks for far less, but the share of 0.5 is the floor: 10 * 0.5 = 5.
    EXPECT_EQ(TypesetToFit(Shape("Costumes"), {.size = 10}, {1, 1}, 0.5f).characters[0].size, 5);
}
