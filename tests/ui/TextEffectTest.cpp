/*
 * Checks effects that change a label while it is shown: typing, a moving wave, a fixed slant and a
 * banner split into words. The first three are components beside a Label, and the tests read back
 * its visibleCharacters or its characterOffsets, one offset for each character. The banner is made
 * by SlideText and found by the names of its word labels.
 */
#include "ui/InterfaceTest.h"
#include "ui/text/GlyphTextReveal.h"
#include "ui/text/GlyphVertex.h"
#include "ui/text/SlideText.h"

namespace {

using TextEffectTest = InterfaceTest;

TEST_F(TextEffectTest, EnglishIsTypedAtFortyCharactersASecondWithItsVoice) {
    Time::SetScale(0);
    auto& label = Add<Label>(
        "{name: T, with: {Label: {text: abcdefghijklmnopqrst}, AudioSource: {clip: typing, loop: true},"
        " GlyphTextReveal: {hasTextChanged: true}}}");
    const auto& voice = label.Object().Need<AudioSource>();
    Seconds(0.1f);
    EXPECT_EQ(label.visibleCharacters, 0);
    EXPECT_FALSE(voice.IsPlaying());
    Seconds(0.27f);
    // Typing begins after about 0.1 s, and 0.27 s at 40 a second is 10.8, cut to 10 whole
    // characters.
    EXPECT_EQ(label.visibleCharacters, 10);
    EXPECT_TRUE(voice.IsPlaying());
    Seconds(0.3f);
    EXPECT_EQ(label.visibleCharacters, 20);
    EXPECT_FALSE(voice.IsPlaying());
}

TEST_F(TextEffectTest, AWaveRunsThroughTheTextAndLeavesItFlat) {
    auto& label = Add<Label>(
        "{name: T, with: {Label: {text: ab}, GlyphVertexAnimator: {CurveScale: 10, curve: [[0, 0, 1], [1, 1, 1]]}}}");
    Seconds(0.7f);
    EXPECT_NEAR(label.characterOffsets.at(0).y, 7, 0.01);
    // The second of two characters is half a cycle from the first: 0.7 + 0.5 wraps round to 0.2,
    // times 10 is 2.
    EXPECT_NEAR(label.characterOffsets.at(1).y, 2, 0.01);
    label.Object().Need<GlyphVertexAnimator>().SetEnabled(false);
    EXPECT_TRUE(label.characterOffsets.empty());
}

TEST_F(TextEffectTest, ACentredSlantTurnsAboutItsMiddleAndFollowsTheText) {
    auto& label =
        Add<Label>("{name: T, with: {Label: {text: ab}, GlyphVertexStatic: {curve: [[0, 0, 1], [1, 1, 1]]}}}");
    Frames();
    label.SetText("abcd");
    Frames();
    // With four characters of equal width, the centre of an outer one lies 3/8 of the width from
    // the middle.
    const float end = 3.0f / 8 * label.PreferredWidth() * 0.15f;
    EXPECT_NEAR(label.characterOffsets.at(0).y, -end, 1e-3);
    EXPECT_NEAR(label.characterOffsets.at(3).y, end, 1e-3);
}

TEST_F(TextEffectTest, WordsBeyondTheBannersLabelsShareTheLast) {
    SlideText::Show("a  b c d e f", Ui().Object());
    const auto word = [this](const char* name) -> Label& { return Find(name).Need<Label>(); };
    // The double space makes an empty second word, so b is Word3, c is Word4 and the rest share
    // Word5. The empty word has no width but keeps its gaps, hence the 40 below.
    EXPECT_EQ(word("Word5").Text(), "d e f");
    EXPECT_FLOAT_EQ(word("Word3").Rectangle().AnchoredPosition().x, word("Word1").PreferredWidth() + 40);

    Seconds(1);
    EXPECT_FLOAT_EQ(Ui().mask->Alpha(), 0.4f);
    Seconds(1.1f);
    EXPECT_FALSE(Ui().mask->Object().IsActive());
    EXPECT_EQ(Floating(), 0u);
}

}  // namespace
