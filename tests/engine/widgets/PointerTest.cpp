/*
 * Sends fingers, the wheel, keys and text through the input and checks which widget hears what.
 * Most tests hang a witness on a button and compare the words it gathers; the scrolling tests read
 * the position and speed of the view instead. Screen points have y pointing up, so an upward drag
 * moves a list on towards its end.
 */
#include "WidgetTest.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/Toggle.h"

namespace {

/// Writes down what it is told.
class Witness : public Behaviour, public PointerHandler {
public:
    void OnPointerDown(const PointerEventData&) override { heard += "down "; }
    // A release that ends a drag is written differently, so a test can tell it from that of a
    // plain press.
    void OnPointerUp(const PointerEventData& event) override { heard += event.dragging ? "dragged " : "up "; }
    void OnPointerClick(const PointerEventData&) override { heard += "click "; }
    void OnPointerEnter(const PointerEventData&) override { ++hovering; }
    void OnPointerExit(const PointerEventData&) override { --hovering; }

    std::string Take() { return std::exchange(heard, ""); }

    std::string heard;
    // Entries less exits: 1 while a finger is over the widget, and back to 0 if every entry was
    // matched by an exit.
    int hovering = 0;
};

class Pointers : public WidgetTest {
protected:
    Witness& AddButton(std::string_view fields) {
        // The doubled braces come out of the formatting as single ones around the fields.
        return Add(fmt::format("{{like: widgets/IconButton, {}}}", fields)).Add<Witness>();
    }

    /// A list of 1000 in a view of 200, with a button at its top.
    ScrollView& AddList(SceneObject* parent) {
        return Make(R"(
            name: List
            like: widgets/ScrollView
            children:
              - name: Content
                rect: {size: [0, 1000]}
                children: [{name: Row, like: widgets/Button, rect: {anchor: top, at: [0, -100]}}])",
                    parent)
            .Need<ScrollView>();
    }

    /// Moves a finger that is down by `step` in each of ten frames, and gives where it ends.
    Vec2 Slide(Vec2 from, Vec2 step) {
        // `from` is a copy that grows with each frame, so the finger ends ten steps away and the
        // caller needs the result to release it there.
        for (int i = 0; i < 10; ++i) Drag(from += step);
        return from;
    }

    void Key(std::string key) {
        // Both the press and the release are pushed before the frame that handles them.
        TheInput().Push(KeyEvent{key});
        TheInput().Push(KeyEvent{key, false});
        Frames();
    }

    const Vec2 middle{400, 225};
};

}  // namespace

TEST_F(Pointers, EachFingerHasItsOwnPress) {
    Witness& left = AddButton("name: Left, rect: {at: [-200, 0]}");
    Witness& right = AddButton("name: Right, rect: {at: [200, 0]}");
    // Finger 1 lands on the icon inside the button, and the witness on the button still hears it.
    Press(Center("Left/Icon"), 1);
    Press(Center("Right"), 2);
    Release(Center("Right"), 2);
    EXPECT_EQ(left.Take(), "down ");
    EXPECT_EQ(right.Take(), "down up click ");

    Drag(Center("Right"), 1);
    EXPECT_EQ(std::pair(left.hovering, right.hovering), std::pair(0, 1));
    // Let go over another button, the press ends with "up" but no click, and the button under the
    // finger hears nothing.
    Release(Center("Right"), 1);
    EXPECT_EQ(left.Take(), "up ");
    EXPECT_EQ(right.Take(), "");
    EXPECT_EQ(right.hovering, 0);
}

TEST_F(Pointers, AFadedGroupBlocksOrLetsThroughAsItIsTold) {
    Witness& behind = AddButton("name: Behind");
    // Being invisible does not stop a group from taking touches. Without `interactable` it
    // swallows them, so neither button hears a thing; without `blocksRaycasts` they pass to the
    // button behind.
    Witness& front = AddButton("name: Front, with: {CanvasGroup: {alpha: 0}}");
    CanvasGroup& group = Find("Front").Need<CanvasGroup>();
    Tap(middle);
    EXPECT_EQ(front.Take(), "down up click ");
    group.interactable = false;
    Tap(middle);
    EXPECT_EQ(front.Take() + behind.Take(), "");
    group.blocksRaycasts = false;
    Tap(middle);
    EXPECT_EQ(behind.Take(), "down up click ");
}

TEST_F(Pointers, TheReleaseAlwaysReachesWhatTookThePress) {
    Witness& button = AddButton("name: Fly");
    Press(middle);
    // Switched off while pressed, the button still hears the release but gets no click.
    button.Object().SetActive(false);
    Release(middle);
    EXPECT_EQ(button.Take(), "down up ");

    button.Object().SetActive(true);
    Press(middle);
    // Going to the background ends the press without any release from the finger, and the button
    // must not stay sunk.
    App().SetInBackground(true);
    Frames();
    EXPECT_EQ(button.Take(), "down up ");
    EXPECT_EQ(button.Object().Need<Button>().Sinking(), 0);

    App().SetInBackground(false);
    Press(middle);
    // Nothing is left to compare after this; the release only has to pass without an error.
    // `button` must not be used again.
    button.Object().Destroy();
    Release(middle);
}

TEST_F(Pointers, AWorldCanvasIsTouchedThroughItsCameraAndInItsOrder) {
    Make(R"({name: Sign, at: [42, -7], scale: 0.01, with: {Canvas: {sortingOrder: -1}},
             children: [{name: Buy, like: widgets/Button}]})");
    EXPECT_THAT(Center("Buy"), IsAt(490, 225));
    EXPECT_EQ(HitTest({490, 225}).Receiver(), &Find("Buy"));
    // The sign's order of -1 puts it below the fixture's canvas, so a shade there covers it.
    SceneObject& shade = Add("{like: widgets/Shade}");
    EXPECT_EQ(HitTest({490, 225}).element, &shade);
}

TEST_F(Pointers, ADragThatStartsOnAButtonScrollsInsteadOfClicking) {
    ScrollView& list = AddList(canvas);
    Witness& row = Find("Row").Add<Witness>();
    Press(middle);
    // Three pixels of movement are still a click.
    Release(middle + Vec2(0, 3));
    EXPECT_EQ(row.Take(), "down up click ");

    Press(middle);
    const Vec2 end = Slide(middle, {0, 12});
    // The finger rests before it lifts, so the speed of the slide has died away by then. The
    // second that follows would show any gliding.
    Seconds(0.4f);
    Release(end);
    Seconds(1);
    EXPECT_EQ(row.Take(), "down dragged ");
    EXPECT_NEAR(list.Content().AnchoredPosition().y, 120, 0.1f) << "a finger that has stopped throws nothing";
    EXPECT_EQ(HitTest(Center("Row")).element, nullptr) << "it has left the view";
}

TEST_F(Pointers, AFlickGlidesOnAndSpringsBackFromTheEnd) {
    ScrollView& list = AddList(canvas);
    // With game time standing still, the glide and the spring must run on real time.
    Time::SetScale(0);
    Press(middle);
    Release(Slide(middle, {0, 40}));
    // 40 pixels a frame at 60 frames a second make 2400.
    EXPECT_NEAR(list.Velocity().y, 2400, 150);
    float lowest = 1;
    for (int i = 0; i < 120; ++i) {
        Frames();
        // The overshoot lasts only a few frames, so the lowest position is gathered frame by
        // frame. It runs from 1 at the top to 0 at the end and falls below 0 past it.
        lowest = std::min(lowest, list.NormalizedPosition());
    }
    EXPECT_LT(lowest, -0.005f);
    EXPECT_NEAR(list.NormalizedPosition(), 0, 1e-4f);

    TheInput().Push(PointerEvent{PointerEvent::Kind::Wheel, 0, middle, {0, 1}});
    Seconds(1);
    EXPECT_GT(list.NormalizedPosition(), 0.05f);
    list.SetNormalizedPosition(0.5f);
    // Half of the hidden length: (1000 - 200) / 2 = 400.
    EXPECT_THAT(list.Content().AnchoredPosition(), IsAt(0, 400));
}

TEST_F(Pointers, ASidewaysDragGoesPastAnUprightListToThePager) {
    ScrollView& pager =
        Add("{name: Pager, like: widgets/SideScrollView, children: [{name: Content, rect: {size: [900, 0]}}]}")
            .Need<ScrollView>();
    ScrollView& list = AddList(&pager.Content().Object());
    list.Rectangle().SetAnchoredPosition({-300, 0});
    float speedAtRelease = 0;
    // The speed is noted at the moment the drag ends, before anything later can change it. Ten
    // pixels a frame make about -600.
    pager.onDragEnd.Add(pager, [&] { speedAtRelease = pager.Velocity().x; });
    Press(middle);
    Release(Slide(middle, {-10, 2}));
    EXPECT_LT(speedAtRelease, -500);
    // The finger also rose by 20 pixels, but the list gets no share of a drag that the pager has
    // taken.
    EXPECT_EQ(list.NormalizedPosition(), 1);
}

TEST_F(Pointers, AToggleReportsOnlyChanges) {
    Toggle& toggle = Add("{name: Box, like: widgets/Checkbox}").Need<Toggle>();
    std::string heard;
    toggle.onTurnedOn.Add(toggle, [&] { heard += "on "; });
    toggle.onTurnedOff.Add(toggle, [&] { heard += "off "; });
    Tap(middle + Vec2(21, 0));
    EXPECT_TRUE(toggle.Object().Find("Tick")->IsActive());
    // It is already on, so nothing is reported; the last call does change it, but silently.
    toggle.SetOn(true);
    Tap(middle);
    toggle.SetOnSilently(true);
    EXPECT_EQ(heard, "on off ");
}

TEST_F(Pointers, TypingGoesToAFieldUntilItIsLeft) {
    TextField& field = Add("{name: Code, like: widgets/TextField, with: {TextField: {limit: 6}}}").Need<TextField>();
    const auto type = [&](std::string_view text) {
        TheInput().PushText(text);
        Frames();
    };
    std::string submitted;
    field.onSubmit.Add(field, [&] { submitted = field.Text(); });
    // No field has been tapped yet, so this text goes nowhere.
    type("lost");
    Tap(middle);
    // The line break is dropped. Backspace then takes the last character, and Left puts the caret
    // between the two that remain.
    type("a兑\n换");
    Key("Backspace");
    Key("Left");
    // Typed tags are plain characters. With the two already there, "<b>1" reaches the limit of 6
    // and the 2 is refused.
    type("<b>12");
    Key("Return");
    // Return has also left the field.
    type("lost");
    EXPECT_EQ(submitted, "a<b>1兑");

    // A tap at the left edge puts the caret before the first character, which Delete then removes.
    Tap(middle - Vec2(105, 0));
    Key("Delete");
    Tap({5, 5});
    type("x");
    EXPECT_EQ(field.Text(), "<b>1兑");
}
