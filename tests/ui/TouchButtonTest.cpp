/*
 * Presses a button through simulated fingers, or by calling its pointer handlers, and counts the
 * releases it reports. The fixture replaces the release event with one that counts and notes the
 * hold time, and Tap is a full press and release at the button's middle. The tests then change one
 * condition at a time: what covers the button, its enabled or active state, a second finger, a
 * drag, an error shake or a missing look. Many end with a plain Tap, to show that the button still
 * works and that a count of zero came from the condition.
 */
#include "core/events/MsgType.h"
#include "engine/render/SpriteLibrary.h"
#include "ui/InterfaceTest.h"
#include "ui/widgets/TouchButton.h"

namespace {

class TouchButtonTest : public InterfaceTest {
protected:
    TouchButtonTest() {
        button.ButtonReleased.emplace().Add(button, [this] {
            ++releases;
            // Has to be read inside the handler, as HoldTime is back at 0 once the release is
            // over.
            heldFor = button.HoldTime();
        });
    }

    void Tap() {
        Press(middle);
        Release(middle);
    }

    TouchButton& button = Add<TouchButton>("{like: ui/GoButton, rect: {at: [-250, 60]}}");
    // Worked out from button, so it must be declared after it. It is kept as the resting place,
    // even while the button moves.
    const Vec2 middle = Middle(button);
    int releases = 0;
    float heldFor = 0;
};

TEST_F(TouchButtonTest, TimesAPressInRealTimeAndCountsAReleaseOutside) {
    Time::SetScale(0);
    const int& touching = Count(MsgType::Touching);
    EXPECT_EQ(button.LastPressTime(), -1);

    Press(middle);
    Frames(19);
    EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.9f);
    Release({1, 1});
    EXPECT_EQ(releases, 1);
    // The press takes one frame and 19 more follow, which makes 20. The release's own frame brings
    // the hold to 21 * 0.01 = 0.21 s.
    EXPECT_EQ(touching, 20);
    EXPECT_NEAR(heldFor, 0.21, 1e-4);
    EXPECT_EQ(button.HoldTime(), 0);
    EXPECT_NEAR(button.LastPressTime(), 0.21, 1e-4);
    EXPECT_EQ(button.Object().LocalScale().x, 1);
    EXPECT_EQ(Heard("clickbubble"), 1);

    // The click sound depends on this event being there: without it the next tap is silent and the
    // count stays at 1.
    button.ButtonPressedFirstTime.reset();
    Tap();
    EXPECT_EQ(Heard("clickbubble"), 1);
}

TEST_F(TouchButtonTest, ATapIsDroppedWhenItsButtonGoesOutOfReachUnderTheFinger) {
    SceneObject& shade = Add<Image>("{like: widgets/Shade, active: false}").Object();
    // Each entry puts one obstacle in place for true and takes it away for false, so the button is
    // whole again for the next round.
    const std::function<void(bool)> obstacles[] = {
        [&](bool on) { shade.SetActive(on); },
        [&](bool on) { button.SetEnabled(!on); },
        [&](bool on) { button.Object().SetActive(!on); },
        [](bool on) { App().SetInBackground(on); },
    };
    for (const auto& obstruct : obstacles) {
        Press(middle);
        obstruct(true);
        Release(middle);
        obstruct(false);
        EXPECT_EQ(releases, 0);
        EXPECT_FALSE(button.IsPressed());
    }
    Tap();
    EXPECT_EQ(releases, 1);
}

TEST_F(TouchButtonTest, DeactivatingAControlReleasesItOnceAndHidingNotAtAll) {
    // A listener for the first press makes this a control that is held. Deactivating it then
    // reports a release, so that what the press began can end, while the plain button of the test
    // above drops the tap.
    button.ButtonPressedFirstTime->Add(button, [] {});
    Press(middle);
    button.Object().SetActive(false);
    Release(middle);
    EXPECT_EQ(releases, 1);

    button.Show();
    Press(middle);
    button.Hide();
    Release(middle);
    EXPECT_EQ(releases, 1);
}

TEST_F(TouchButtonTest, TwoFingersOnOneButtonActOnceSoNothingIsBoughtTwice) {
    Press(middle, 0);
    Press(middle, 1);
    Release(middle, 0);
    // The second finger's release must not count, although it is lifted over the button too.
    Release(middle, 1);
    EXPECT_EQ(releases, 1);
    Tap();
    EXPECT_EQ(releases, 2);
}

TEST_F(TouchButtonTest, DragsAndTouchesOnChildrenCanBeLeftOut) {
    const int& announced = Count(MsgType::TouchRelease);
    button.needDragConflict = true;
    // The drag keeps the button's own event back, but the general TouchRelease message still goes
    // out.
    button.OnPointerUp({.dragging = true});
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(announced, 1);

    button.isSelfOnly = true;
    // The press landed on the label, a child, which isSelfOnly leaves out; the call without a hit
    // below counts as the button's own.
    button.OnPointerDown({.pressHit = button.Object().Find("Label")});
    EXPECT_FALSE(button.IsPressed());
    button.OnPointerDown();
    EXPECT_TRUE(button.IsPressed());
}

TEST_F(TouchButtonTest, ADisabledButtonGoesGreyAndTakesTouchesOnlyIfAsked) {
    button.SetEnabled(false);
    Tap();
    EXPECT_EQ(releases, 0);
    EXPECT_EQ(button.ButtonImage()->GetSprite(), TheSprites().Named("button_disabled"));
    button.SetEnabled(true);
    EXPECT_EQ(button.ButtonImage()->GetSprite(), TheSprites().Named("button_go"));

    button.isClickableForDisabledStat = true;
    button.SetEnabled(false);
    Tap();
    EXPECT_EQ(releases, 1);
}

TEST_F(TouchButtonTest, ADisabledLookIsTheOverlaysOrNoneWithoutTheBuiltInAnimation) {
    TouchButton& covered = Add<TouchButton>(
        "{like: ui/GoButton, children: [{name: ButtonMask, rect: {stretch: both}, with: {Image: {}}}]}");
    const Image& overlay = covered.Object().Find("ButtonMask")->Need<Image>();
    covered.SetEnabled(false);
    EXPECT_EQ(overlay.GetColor(), Color(0, 0, 0, 0.33f));
    // With an overlay to darken, the button keeps its normal sprite; the one without an overlay in
    // the test above swaps it.
    EXPECT_EQ(covered.ButtonImage()->GetSprite(), TheSprites().Named("button_go"));
    covered.SetEnabled(true);
    EXPECT_EQ(overlay.GetColor(), Color(0, 0, 0, 0.01f));

    button.useBuiltinAnim = false;
    button.SetEnabled(false);
    // Only the look is left alone. The button is still disabled, as the ignored tap shows.
    EXPECT_EQ(button.ButtonImage()->GetSprite(), TheSprites().Named("button_go"));
    Tap();
    EXPECT_EQ(releases, 0);
}

TEST_F(TouchButtonTest, AnErrorShakesItOutOfReachAndLeavesItWhereItWas) {
    button.Error();
    Seconds(0.1f);
    // Comes in the middle of the first shake. Taking the displaced position for the resting one
    // would leave the button off its place at the end.
    button.Error();
    Tap();
    EXPECT_EQ(releases, 0);
    Seconds(0.4f);
    EXPECT_EQ(Middle(button), middle);
    Tap();
    EXPECT_EQ(releases, 1);
}

TEST_F(TouchButtonTest, BouncesAndFlaresOnlyWhileIdle) {
    auto& eager = Add<TouchButton>(
        "{like: ui/Button, with: {TouchButton: {needIdlePop: true, idlePopTransform: ., masks: [Flare]}},"
        " children: [{name: Flare, like: ui/Highlight}]}");
    Seconds(1.15f);
    EXPECT_NEAR(eager.Rectangle().AnchoredPosition().y, 15, 0.2);
    EXPECT_TRUE(eager.masks[0]->Object().IsActive());
    Seconds(1);  // The next bounce waits a whole interval from the end of this one.
    EXPECT_NEAR(eager.Rectangle().AnchoredPosition().y, 0, 0.2);
    // The peaks are at 1.15 s and 2.75 s, so a whole round of waiting and bouncing takes 1.6 s.
    Seconds(0.6f);
    EXPECT_NEAR(eager.Rectangle().AnchoredPosition().y, 15, 0.2);

    eager.SetEnabled(false);
    // One frame is enough to put the button back at rest, while the flare is given 0.4 s to go
    // out.
    Frames();
    EXPECT_EQ(eager.Rectangle().AnchoredPosition().y, 0);
    Seconds(0.4f);
    EXPECT_FALSE(eager.masks[0]->Object().IsActive());
}

TEST_F(TouchButtonTest, AToggleShowsOneOfItsLooksEvenWhereSomeAreMissing) {
    // Only a toggled image and an untoggled text are named, so Toggle has to cope with having no
    // untoggled image and no toggled text.
    TouchButton& toggle = Add<TouchButton>(R"(
like: ui/GoButton
with: {TouchButton: {toggledImage: Tick, untoggledText: Label}}
children: [{name: Tick, with: {Image: {sprite: icon_star}}}])");
    for (const bool toggled : {true, false}) {
        toggle.Toggle(toggled);
        EXPECT_EQ(toggle.toggledImage->Object().IsActive(), toggled);
        EXPECT_NE(toggle.untoggledText->Object().IsActive(), toggled);
    }
}

}  // namespace
