/*
 * Checks the places and sizes that rows, grids and labels work out for themselves, on a screen of
 * 800 by 450 with y pointing up.
 */
#include "WidgetTest.h"
#include "engine/widgets/Label.h"

using Layouts = WidgetTest;

TEST_F(Layouts, ARowClosesUpAndTakesTheSizeOfItsChildren) {
    Add(R"(
        name: Row
        with: {RowLayout: {spacing: 10, padding: 5}}
        children:
          - {name: A, rect: {size: [40, 20]}}
          - {name: B, rect: {anchor: top-left, pivot: right, size: [60, 40]}}
          - {name: Badge, rect: {anchor: right, size: 8, floating: true}})");
    // The width is 5 + 40 + 10 + 60 + 5 = 120 and the height 40 + 2 * 5 = 50. Centred on 400 the
    // row begins at 340, so A sits at 365 and B at 425, whatever B's own anchor says. The floating
    // badge takes no room.
    EXPECT_THAT(RectOf("Row").Size(), IsAt(120, 50));
    EXPECT_THAT(Center("A"), IsAt(365, 225));
    EXPECT_THAT(Center("B"), IsAt(425, 225));
    EXPECT_THAT(Center("Badge"), IsAt(460, 225));

    Find("B").SetSiblingIndex(0);
    Frames();
    EXPECT_THAT(Center("A"), IsAt(435, 225));
    Find("B").SetActive(false);
    Frames();
    // The hidden child takes its spacing with it: the row is 50 wide and A stands in its middle.
    EXPECT_THAT(Center("A"), IsAt(400, 225));
}

TEST_F(Layouts, AGridWrapsAtItsWidth) {
    Add(R"(
        name: Grid
        rect: {anchor: top-left, pivot: top-left, size: [110, 0]}
        with: {GridLayout: {cellSize: [50, 30], spacing: 10}}
        children: [{name: A, rect: {}}, {name: B, rect: {}}, {name: C, rect: {}}])");
    // Two cells and a gap fill 110 exactly, so C wraps. Two rows make the height 30 + 10 + 30 =
    // 70.
    EXPECT_THAT(Center("B"), IsAt(85, 435));
    EXPECT_THAT(Center("C"), IsAt(25, 395));
    EXPECT_EQ(RectOf("Grid").Height(), 70);
}

TEST_F(Layouts, ALabelWithoutASizeFollowsItsText) {
    Label& label = Add("{name: Text, with: {Label: {text: hay, style: body, wrap: true}}}").Need<Label>();
    const Vec2 word = RectOf("Text").Size();
    label.SetText("hay <color=red>hay</color>");
    // The space makes it wider than two words; the tags are not counted as characters.
    EXPECT_GT(RectOf("Text").Width(), 2 * word.x);
    EXPECT_EQ(label.CharacterCount(), 7);

    RectOf("Text").SetWidth(word.x);
    EXPECT_THAT(RectOf("Text").Size(), IsAt(word.x, 2 * word.y));
    EXPECT_LT(label.CharacterArea(4).Center().y, label.CharacterArea(0).min.y);
}
