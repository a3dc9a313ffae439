/*
 * Drives widgets with presses, drags and passing seconds, then checks what they show, report or
 * sound. The tests share one fixture, which supplies the scene, the input helpers and the clock.
 * Since the widgets animate, a test lets time run between an action and its check, and some checks
 * sit just before and just after a moment to pin it down.
 */
#include "engine/render/SpriteLibrary.h"
#include "ui/InterfaceTest.h"
#include "ui/widgets/Countdown.h"
#include "ui/widgets/ScrollPointer.h"
#include "ui/widgets/SmallWidgets.h"
#include "ui/widgets/UIPagePointsController.h"

namespace {

using WidgetTest = InterfaceTest;

TEST_F(WidgetTest, ACountdownRunsInAPauseAndStopsOnlyItsLatestCount) {
    Time::SetScale(0);
    Countdown& countdown = *Ui().countdown;
    int calls = 0;
    // Steps of 0.7 s bring the text to 2 at 0.7 s, 1 at 1.4 s and nothing at 2.1 s, so this count
    // is checked at 1 s, 2.09 s and 2.11 s.
    countdown.Do(
        3, [&] { ++calls; }, 0, 0.7f);
    Seconds(1);
    EXPECT_EQ(countdown.text->Text(), "2");

    countdown.Do(
        5, [&] { calls += 10; }, 0.1f, 1);
    // Only the count of 5 ends here. The count of 3 runs on and calls back once, so the total is
    // 1, not 10 or 11.
    countdown.Stop();
    EXPECT_FALSE(countdown.IsCounting());
    Seconds(1.09f);
    EXPECT_EQ(countdown.text->Text(), "1");
    Seconds(0.02f);
    EXPECT_EQ(countdown.text->Text(), "");
    Seconds(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(WidgetTest, ThePagerSnapsToTheNearestPageOrFollowsAFlick) {
    struct Case {
        int from;
        float dragged;
        bool isFlick;
        int whileDragging, to;
    };
    // The halfway point to the next page lies between 110 and 120 units. A flick of 40 leaves the
    // nearest page as it was, yet turns one page on release, except past either end.
    const Case cases[] = {{1, -120, false, 2, 2}, {1, -110, false, 1, 1}, {1, -40, true, 1, 2},
                          {2, 40, true, 2, 1},    {2, -40, true, 2, 2},   {0, 40, true, 0, 0}};
    auto& pager = Find("Pager").Need<ScrollPointer>();
    constexpr float pixelsPerUnit = 1.6f;
    Frames();
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        pager.SwitchTo(each.from);
        Seconds(0.3f);
        const Vec2 grip = Middle(pager);
        Press(grip);
        const Vec2 way(each.dragged * pixelsPerUnit, 0);
        for (int step = 1; step <= 10; ++step) Drag(grip + way * (static_cast<float>(step) / 10));
        // Holding still before the release keeps a slow drag from counting as a flick.
        if (!each.isFlick) Seconds(1);
        EXPECT_EQ(pager.CurrIndex(), each.whileDragging);
        Release(grip + way);
        Seconds(0.3f);
        EXPECT_EQ(pager.CurrIndex(), each.to);
        EXPECT_NEAR(pager.scrollView->NormalizedPosition(), each.to / 2.0, 1e-3);
    }
}

TEST_F(WidgetTest, ThePagerReportsOnlyChangesEvenBeyondItsEnd) {
    auto& pager = Find("Pager").Need<ScrollPointer>();
    std::vector<int> reported;
    pager.OnIndexChanged.Add(pager, [&] { reported.push_back(pager.CurrIndex()); });
    pager.initIndex = 1;
    pager.Init(true);
    pager.SwitchTo(1);
    // This far out the index reads 3 during the drag, one past the last page, and letting go
    // brings it back to 2.
    pager.scrollView->Content().SetAnchoredPosition({-600, 0});
    pager.OnScrollDrag();
    pager.OnScrollDragEnd();
    EXPECT_THAT(reported, testing::ElementsAre(1, 3, 2));
}

TEST_F(WidgetTest, DotsShowOneForEachPage) {
    // Pages count from 0 but dots from 1, so page 1 lights Dot2.
    Find("Dots").Need<UIPagePointsController>().Init(3, 1);
    EXPECT_EQ(Find("Dot2").Need<Image>().GetSprite(), TheSprites().Named("dot_active"));
    EXPECT_EQ(Find("Dot3").Need<Image>().GetSprite(), TheSprites().Named("dot_inactive"));
    EXPECT_EQ(TheWorld().Find("Dot4"), nullptr);
}

TEST_F(WidgetTest, ABubbleFitsItsTextAndLeavesAtTheShortestTap) {
    auto& bubble = Add<UIBubble>(
        "{name: Hint, rect: {}, children: [{name: Text, with: {Label: {text: Hello}}}],"
        " with: {UIBubble: {rootTransform: .}, UITextSizeAdapter: {text: Text, rectTransform: .}}}");
    bubble.Show();
    Seconds(0.5f);
    EXPECT_FLOAT_EQ(Find("Hint").Need<RectTransform>().Width(), Find("Hint/Text").Need<Label>().PreferredWidth() + 10);

    TheInput().Push(PointerEvent{.kind = PointerEvent::Kind::Down});
    Release({0, 0});
    Seconds(0.21f);
    EXPECT_FALSE(bubble.Object().IsActive());
}

TEST_F(WidgetTest, ABubblePopsAndLeavesInAPause) {
    auto& bubble = Add<UIBubble>("{name: Hint, rect: {}, with: {UIBubble: {rootTransform: .}}}");
    Time::SetScale(0);
    bubble.Show();
    Seconds(0.21f);
    EXPECT_FLOAT_EQ(bubble.Object().LocalScale().x, 1);

    TheInput().Push(PointerEvent{.kind = PointerEvent::Kind::Down});
    Release({0, 0});
    Seconds(0.21f);
    EXPECT_FALSE(bubble.Object().IsActive());
}

TEST_F(WidgetTest, ABestBadgeThudsAsItLands) {
    auto& badge = Add<RectTransform>("{name: Best, scale: 3, angle: 40, rect: {}, with: {BestTween: {target: .}}}");
    // The sound must fall between 0.24 s and 0.47 s, when the badge has also come to rest.
    Seconds(0.24f);
    EXPECT_EQ(Heard("best"), 0);
    Seconds(0.23f);
    EXPECT_EQ(Heard("best"), 1);
    EXPECT_EQ(badge.Object().LocalScale().x, 1);
    EXPECT_NEAR(badge.Object().LocalAngle(), 0, 1e-3);
}

}  // namespace
