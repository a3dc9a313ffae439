/*
 * Checks where rectangles land under an 800 x 450 canvas, by comparing centres, sizes and anchored
 * positions with values worked out by hand. Widgets are described in YAML, added under the
 * fixture's canvas and then resized, moved or given another parent. Sizes and anchored positions
 * are in interface units but centres and touches are in pixels, and the two agree only until a
 * test changes the screen size.
 */
#include "WidgetTest.h"
#include "engine/widgets/WidgetTweens.h"

using Rectangles = WidgetTest;

TEST_F(Rectangles, FollowTheirAnchorsThroughAResize) {
    Add("{name: Corner, rect: {anchor: top-right, pivot: top-right, at: [-10, -20], size: [100, 40]}}");
    Add("{name: Band, rect: {anchor: bottom, pivot: bottom, stretch: x, size: [1, 50], margins: [30, 0, 10, 0]}}");
    SceneObject& hidden = Add("{name: Hidden, active: false, rect: {anchors: [0.5, 0, 1, 1], margins: 5}}");
    EXPECT_THAT(Center("Corner"), IsAt(740, 410));
    EXPECT_THAT(Center("Band"), IsAt(410, 25));

    // The smaller of 1600/800 and 1200/450 sets the scale, 2, so the canvas is 800 x 600 units and
    // Corner's centre of (740, 560) units lands on pixel (1480, 1120).
    App().SetScreenSize({1600, 1200});
    Frames();
    EXPECT_THAT(RectOf("Canvas").Size(), IsAt(800, 600));
    EXPECT_THAT(Center("Corner"), IsAt(1480, 1120));
    EXPECT_THAT(hidden.Need<RectTransform>().Size(), IsAt(390, 590));

    App().SetScreenSize({2100, 900});
    Frames();
    EXPECT_THAT(RectOf("Band").Size(), IsAt(1010, 50));
    EXPECT_EQ(RectOf("Corner").AnchoredPosition(), Vec2(-10, -20));
}

TEST_F(Rectangles, KeepTheirPlacementUnderANewParent) {
    SceneObject& bar = Add(R"(
        name: Bar
        rect: {anchor: top-left, at: [100, -50], size: [200, 60]}
        children: [{name: Icon, rect: {anchor: left, stretch: y, size: [40, 0], at: [20, 0]}}])");
    RectTransform& icon = RectOf("Icon");
    icon.Object().SetParent(canvas);
    // Bar is centred on (100, 400), which puts Icon's centre at (20, 400); measured from the
    // middle of the canvas's left edge, (0, 225), that is (20, 175).
    EXPECT_THAT(icon.AnchoredPosition(), IsAt(20, 175));
    EXPECT_THAT(icon.Size(), IsAt(40, 60));
    Add("{name: Frame, rect: {anchor: left, stretch: y}}");
    RectOf("Frame").SetOffsets(icon.Offsets());
    EXPECT_THAT(Center("Frame"), IsAt(20, 400));
    EXPECT_THAT(RectOf("Frame").Size(), IsAt(40, 60));

    icon.Object().SetParent(&bar);
    EXPECT_THAT(icon.AnchoredPosition(), IsAt(20, 0));
    // Keep::Local carries over the anchored values and not the place on screen, so the vertical
    // stretch now spans the canvas's full 450.
    icon.Object().SetParent(canvas, SceneObject::Keep::Local);
    EXPECT_THAT(Center("Icon"), IsAt(20, 225));
    EXPECT_THAT(icon.Size(), IsAt(40, 450));
}

TEST_F(Rectangles, MovingTheObjectMovesTheAnchoredPosition) {
    SceneObject& toast = Add("{name: Toast, rect: {anchor: bottom-left}}");
    toast.SetPosition(canvas->Position());
    // The relative move starts from the canvas's centre, (400, 225), and so ends at 225 + 30 =
    // 255.
    MoveAnchoredY(toast, 30, 0.1f).Relative();
    Resize(toast, {10, 20}, 0.1f);
    Seconds(0.2f);
    EXPECT_THAT(RectOf("Toast").AnchoredPosition(), IsAt(400, 255));
    EXPECT_THAT(RectOf("Toast").Size(), IsAt(10, 20));
}

TEST_F(Rectangles, AScaleOfZeroTakesNoTouchesAndLeavesNoNaN) {
    SceneObject& card = Add("{name: Card, like: widgets/Button, scale: [0, 1]}");
    EXPECT_EQ(HitTest({400, 225}).element, nullptr);
    SceneObject& icon = Add("{name: Icon, rect: {at: [5, 5], size: 10}}");
    // A parent scaled to 0 has no inverse scale, so a careless conversion into its space would
    // leave NaN behind even after the scale returns to 1.
    icon.SetParent(&card);
    card.SetLocalScale(1);
    EXPECT_TRUE(std::isfinite(Center("Icon").x));
    EXPECT_EQ(HitTest({400, 225}).element, &card);
}
