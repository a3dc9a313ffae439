/*
 * Drives the tutorial's steps, dialog, highlight and comic camera through frames and touches, and
 * checks the step index, the time scale and what the interface shows. A test either enters a run
 * with Replay() or makes its own steps, from YAML or as empty lists. Frames() and Seconds() then
 * let time pass, and currEventIndex tells how far the steps have come. The tests reach the running
 * manager through a static instance, which is null once TutorialEnd() has run.
 */
#include "core/rules/Levels.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/widgets/HitTest.h"
#include "missions/MissionTest.h"
#include "missions/tutorial/ComicScript.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "missions/tutorial/UIHighlightMask.h"
#include "missions/tutorial/UITutorial.h"
#include "support/EnterRun.h"
#include "ui/panels/UIManager.h"

namespace {

class TutorialTest : public MissionTest {
protected:
    /// As the options screen does it.
    void Replay(int lastLevelIndex) {
        // The tutorial counts as finished before the run is entered, and isTutorial is set after
        // it, so the run starts from the given last level and only then turns into a replay. The
        // three frames let the tutorial come up before a test looks at it.
        Data().tutFinished = 1;
        EnterRun(lastLevelIndex);
        Flow().isTutorial = true;
        Frames(3);
    }
    // Dereferences the instance unchecked, so it may be called only while a manager exists, not
    // after TutorialEnd().
    static TutorialEventManager& Steps() { return *TutorialEventManager::Instance(); }
    void Tap(const SceneObject& element) {
        Press(*CenterInPixels(element));
        Release(*CenterInPixels(element));
    }
    /// An element on the interface, made from its YAML.
    SceneObject& OnInterface(std::string_view yaml) {
        return Make(yaml, &UIManager::Instance().rootTransform->Object());
    }
    /// A highlight over all that is on the interface so far.
    UIHighlightMask& NewMask() { return OnInterface("{like: tutorial/HighlightMask}").Need<UIHighlightMask>(); }
};

}  // namespace

TEST_F(TutorialTest, AReplayCountsAsNoLevelSoTheLastLevelPlayedIsNotChargedWithIt) {
    Replay(endless);
    EXPECT_FALSE(MyDebug::IsEndlessLevel());
    EXPECT_THAT(Missions().missionDataList, testing::IsEmpty());
    EXPECT_EQ(Data().endlessToday.Get(), 0);

    // Counted after the replay has begun, so that only a report made by TutorialEnd() itself could
    // change the number.
    const std::size_t reports = Reports().size();
    Steps().TutorialEnd();
    EXPECT_EQ(Reports().size(), reports);
    EXPECT_EQ(TutorialEventManager::Instance(), nullptr);
    EXPECT_EQ(TheHero().DamageMod(), TheHero().config->damageMod);
}

TEST_F(TutorialTest, AStepToACameraPositionThatIsMissingIsReportedAndEndsAllTheSame) {
    ExpectError("CameraPositions/CameraPosition7");
    ExpectError("no time for the move to camera position 7");
    auto& steps = Make(R"(
        name: Steps
        with: {TutorialEventManager: {events: [TutorialEventManager.CameraToPosEvent(7), TutorialEventManager.Sleep(9)]}}
        )")
                      .Need<TutorialEventManager>();
    // Half a second is enough to get past the failed camera step, while Sleep(9) is still running
    // and holds the index at 1.
    Seconds(0.5f);
    EXPECT_EQ(steps.currEventIndex, 1);
}

TEST_F(TutorialTest, StepsPassOverEmptyOnesAndAreNotEndedTwice) {
    auto& steps = Make(R"(
        name: Steps
        with:
          TutorialEventManager:
            events: [TutorialEventManager.Sleep(1), [], TutorialEventManager.EnableTapLeft(0.5), TutorialEventManager.EnableTapRight]
        )")
                      .Need<TutorialEventManager>();
    Frames();
    Time::SetScale(0);
    // Ends Sleep(1) early and passes over the empty step 1 to step 2. The action is still Any at
    // first and becomes Fly later, although the time scale is 0, so the steps do not depend on
    // scaled time. The 1.5 seconds also cover the moment when Sleep(1) would have ended by itself,
    // which must not move the index again.
    steps.EventEnd();
    EXPECT_EQ(steps.currAction, ETutorialAction::Any);
    Seconds(1.5f);
    EXPECT_EQ(steps.currEventIndex, 2);
    EXPECT_EQ(steps.currAction, ETutorialAction::Fly);

    // The first call goes from step 2 to step 3, the last. The second call and the late request
    // for step 2 must change nothing, so the index stays at 3 and the action becomes Dash.
    steps.EventEnd();
    steps.EventEnd();
    steps.InvokeEvent(2);
    Seconds(1);
    EXPECT_EQ(steps.currEventIndex, 3);
    EXPECT_EQ(steps.currAction, ETutorialAction::Dash);
}

TEST_F(TutorialTest, ACameraStepTakesTheTimeOfItsPosition) {
    StartEmptyRun();
    Make("{name: CameraPositions, children: [{name: CameraPosition2}, {name: CameraPosition3}]}");
    auto& steps = Make(R"(
        name: Steps
        with:
          TutorialEventManager:
            cameraMoveTime: [0.5, 1]
            events: [TutorialEventManager.CameraToPosEvent(2), TutorialEventManager.CameraToPosEvent(3), TutorialEventManager.Sleep(9)]
        )")
                      .Need<TutorialEventManager>();
    // The checks fall at 0.7, 1.6 and 1.9 seconds. The move to position 2 takes the first time,
    // 0.5, and is over at the first check; with the times swapped, step 0 would still be running.
    // The move to position 3 takes 1 second and must have ended by the last check.
    Seconds(0.7f);
    EXPECT_EQ(steps.currEventIndex, 1);
    Seconds(0.9f);
    EXPECT_EQ(steps.currEventIndex, 1);
    Seconds(0.3f);
    EXPECT_EQ(steps.currEventIndex, 2);
}

TEST_F(TutorialTest, TheFlyingLessonRunsOnlyWhileTheFlySideIsHeld) {
    Replay(0);
    Seconds(1.5f);
    Steps().SetNeedFlyListener(true);
    Frames();
    EXPECT_EQ(Time::Scale(), 0);
    // A fifth of the way across and half way up, which is on the side of the screen that flies.
    const Vec2 fly = App().ScreenSize() * Vec2{0.2f, 0.5f};
    Press(fly);
    // The finger has been down for 0.1 seconds here and for 0.2 at the next check, so the limit
    // between a tap and a hold must lie between the two.
    Seconds(0.1f);
    EXPECT_EQ(Time::Scale(), 0) << "a tap is no hold";
    Seconds(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
    Release(fly);
    Frames();
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(TutorialTest, ADashEndsASlowMotionAtOnce) {
    Replay(0);
    Seconds(1.5f);
    // All taps are allowed first, so that the current step does not stand in the way of the dash.
    Steps().EnableTapAll();
    Steps().SetTimeScale(0.5f);
    Frames();
    TheHero().Dash();
    Frames();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TutorialTest, AFingerThatIsDownBeforeTheFlyingLessonFliesRatherThanRunningTheHeroAlongTheGround) {
    Replay(0);
    Seconds(1.5f);
    // The finger is never lifted in this test: the lesson has to pick up a touch that began before
    // it. A height above 0 shows that the hero has left the ground.
    Press(App().ScreenSize() * Vec2{0.2f, 0.5f});
    RunUntil([] { return Steps().NeedFallListener(); });
    EXPECT_GT(TheHero().Position().y, 0);
}

TEST_F(TutorialTest, TheDialogMovesOnlyForAText) {
    Replay(0);
    Seconds(1.5f);
    UITutorial& panel = *UITutorial::Instance();
    Animator& dialog = *panel.dialogAnimator;
    panel.HideDialog();
    Seconds(0.5f);
    ASSERT_TRUE(dialog.IsInState("DialogHided"));
    panel.HideDialog();
    Frames();
    EXPECT_TRUE(dialog.IsInState("DialogHided")) << "a hidden dialog does not pop up to close again";

    panel.ShowDialog("youdidit");
    Seconds(0.5f);
    // Read once the dialog has had half a second to open, as the words that the missing text must
    // leave in place.
    const std::string shown = panel.dialogText->Text();
    panel.SetDialog("nosuchtext");
    Frames();
    EXPECT_NE(dialog.StateName(), "Updating") << "a missing text neither bounces the dialog nor replaces its words";
    EXPECT_EQ(panel.dialogText->Text(), shown);
}

TEST_F(TutorialTest, TheHintsGrowOnTallScreens) {
    // A wide window keeps the hints at their own size and a tall one enlarges them by a third. The
    // window size is an option, so each size needs a restart before the replay.
    for (const auto& [window, scale] : {std::pair{Vec2{1280, 720}, 1.0f}, {Vec2{720, 1280}, 1.33f}}) {
        options.application.windowSize = window;
        Restart();
        Replay(0);
        EXPECT_NEAR(UITutorial::Instance()->animator->Object().LocalScale().x, scale, 0.001f) << window.x;
    }
}

TEST_F(TutorialTest, AHighlightPassesATapOnAndEndsTheStepUntilItIsDisabled) {
    StartEmptyRun();
    SceneObject& button = OnInterface(R"({name: Wanted, like: ui/Button, rect: {at: [200, 60]},
                                          with: {TouchButton: {ButtonReleased: Wanted:SetActive(false)}}})");
    UIHighlightMask& mask = NewMask();
    Flow().isTutorial = true;
    // Empty steps are passed over, so a single tap that ends step 0 takes the index straight to 2,
    // the last one.
    Steps().events.assign(3, EventList());
    Seconds(2);

    mask.Set(button.Need<RectTransform>(), false);
    mask.Set(button.Need<RectTransform>());
    Tap(mask.Object());
    EXPECT_TRUE(mask.highlightBtn->IsButtonDisabled());
    // Enabled again, so that the second tap shows that the shade leaves the step alone even while
    // the highlight's button works.
    mask.highlightBtn->SetEnabled(true);
    Tap(mask.Object());
    EXPECT_EQ(Steps().currEventIndex, 0) << "the shade is no part of the frame";

    // The button's own action hides it, which proves that the tap was passed on; the index proves
    // that the same tap also ended the step.
    Tap(button);
    EXPECT_FALSE(button.IsActive());
    EXPECT_EQ(Steps().currEventIndex, 2);
}

TEST_F(TutorialTest, AReleaseOnTheFrameOfAnElementWithoutAButtonEndsTheStepAllTheSame) {
    StartEmptyRun();
    auto& label = OnInterface("{name: Label, rect: {at: [-200, 60], size: [120, 40]}}").Need<RectTransform>();
    UIHighlightMask& mask = NewMask();
    Flow().isTutorial = true;
    Steps().events.assign(2, EventList());
    Seconds(2);

    mask.Set(label);
    // The label has a rect but no button, so nothing except the highlight itself can end the step
    // here.
    Tap(label.Object());
    EXPECT_EQ(Steps().currEventIndex, 1);
}

TEST_F(TutorialTest, AHighlightFollowsItsElementSoItStillFramesOneThatSlidesIn) {
    StartEmptyRun();
    auto& button = OnInterface("{name: Wanted, like: ui/Button, rect: {at: [200, 60]}}").Need<RectTransform>();
    UIHighlightMask& mask = NewMask();
    mask.Set(button);
    // Moved after Set(), so a frame placed just once would stay behind at the old position.
    button.SetAnchoredPosition({-300, 60});
    Frames();
    const Vec2 frame = mask.target->Object().Position(), element = button.WorldBounds().Center();
    EXPECT_NEAR(frame.x, element.x, 0.01f);
    EXPECT_NEAR(frame.y, element.y, 0.01f);
}

TEST_F(TutorialTest, TheComicIsNeverCutOffAtItsSides) {
    // At 16:9, a half height of 9 gives a half width of 9 * 16 / 9 = 16, which is wide enough and
    // stays. A half height of 4 would give about 7.11, so the view is widened to 10.665.
    for (const auto& [size, halfWidth] : {std::pair{4.0f, 10.665f}, {9.0f, 16.0f}}) {
        SceneObject& camera =
            Make(fmt::format("{{tag: MainCamera, name: C, with: {{Camera: {{orthographicSize: {}}}}}}}", size));
        camera.Add<ComicScript>();
        EXPECT_NEAR(Camera::Main().View().Extents().x, halfWidth, 0.01f);
        // Removed before the next pass, so that Camera::Main() finds the camera made there and not
        // this one.
        camera.Destroy();
    }
}

TEST_F(TutorialTest, AReplayFromTheFlagTakesTheStepsBackToWhereItWasPassed) {
    Replay(0);
    const int passed = Steps().currEventIndex;
    Level().SetCheckpoint(HeroX());
    Steps().EventEnd();
    Frames();
    // Makes sure that the steps did move on after the checkpoint; otherwise the last check would
    // pass without anything being taken back.
    ASSERT_NE(Steps().currEventIndex, passed);
    Level().DoCheckpoint(0);
    EXPECT_EQ(Steps().currEventIndex, passed);
}
