/*
 * Builds animators from short state descriptions and checks how they move objects, change state
 * and fire events. MakeAnimator wraps the given states in a robot with a bell and one arm, and the
 * tests then step time or frames and read the result. Keys work relative to the placed pose, so
 * the arm's position and scale enter into the expected numbers.
 */
#include "engine/animation/Animator.h"
#include "engine/widgets/Image.h"
#include "support/EngineTest.h"

namespace {

struct Bell : Behaviour {
    // Events can name only registered operations: Bell.Ring works, while Bell.Toll is refused at
    // loading.
    static void Describe(Type<Bell>& type) { type.Operation("Ring", &Bell::Ring); }
    void Ring() { ++rings; }
    int rings = 0;
};
AUTHORABLE(Bell);

struct AnimatorTest : EngineTest {
    Animator& MakeAnimator(std::string_view states) {
        // The doubled braces are literal ones for the formatter, and the states go into the
        // innermost pair. The arm starts at (1, 2) with scale 2.
        return Make(fmt::format("{{name: Robot, with: {{Bell: {{}}, Animator: {{states: {{{}}}}}}},"
                                " children: [{{name: Arm, at: [1, 2], scale: 2}}]}}",
                                states))
            .Need<Animator>();
    }
};

TEST_F(AnimatorTest, KeysAreRelativeAndAreUndoneByAStateWithoutThem) {
    Animator& animator = MakeAnimator(R"(
        Wave: {length: 1, to: {Idle: end}, keys: {"Arm:y linear": [[0, 0], [1, 4]], "Arm:scale": 3}}, Idle: {})");
    SceneObject& arm = Find("Arm");
    // No key drives x, so a change made from outside must survive both the animation and its
    // undoing.
    arm.SetX(7);
    Seconds(0.5f);
    EXPECT_EQ(arm.LocalPosition().x, 7);
    // Halfway through, the key gives 2, which is added to the placed 2. Scale keys multiply
    // instead: 3 times 2 is 6.
    EXPECT_NEAR(arm.LocalPosition().y, 4, 1e-4f);
    EXPECT_EQ(arm.LocalScale(), Vec2(6, 6));
    Seconds(0.6f);
    EXPECT_EQ(animator.StateName(), "Idle");
    EXPECT_EQ(arm.LocalPosition(), Vec2(7, 2));
    EXPECT_EQ(arm.LocalScale(), Vec2(2, 2));
}

TEST_F(AnimatorTest, ParametersSteerItUntilItsObjectIsDeactivated) {
    Animator& animator = MakeAnimator(R"(Idle: {to: {Run: Speed > 2 and not Tired}}, Run: {to: {Jump: Jump}},
        Jump: {to: {Run: end}}, Dead: {when: Dead}, Hurt: {when: Hurt})");
    const auto next = [&] {
        Frames();
        return animator.StateName();
    };
    animator.SetTrigger("Jump");
    // Exactly 2 does not satisfy "Speed > 2", so the state holds.
    animator.SetFloat("Speed", 2);
    EXPECT_EQ(next(), "Idle");
    animator.SetFloat("Speed", 3);
    // The trigger set back in Idle waits until Run can use it and is then spent, so the second Run
    // is not left again. Each frame makes one change at most.
    for (const char* state : {"Run", "Jump", "Run", "Run"}) EXPECT_EQ(next(), state);
    animator.SetBool("Hurt", true);
    animator.SetBool("Dead", true);
    // Both conditions hold, and Dead wins as the one listed first. Hurt does not take over
    // afterwards either.
    for (const char* state : {"Dead", "Dead"}) EXPECT_EQ(next(), state);

    animator.Object().SetActive(false);
    animator.Object().SetActive(true);
    // Speed was still 3 and Dead still true, so resting in Idle shows that the parameters were
    // cleared as well as the state.
    EXPECT_EQ(next(), "Idle");
}

TEST_F(AnimatorTest, EventsComeOnceALapOnTheAnimatorsOwnClock) {
    Animator& animator = MakeAnimator("Spin: {length: 1, loop: true, events: [[0, Bell.Ring], [0.5, Bell.Ring]]}");
    const int& rings = animator.Object().Need<Bell>().rings;
    animator.speed = 2;
    Seconds(1.1f);
    // At double speed 1.1 seconds make 2.2 laps, and the events at 0, 0.5, 1, 1.5 and 2 give five
    // rings.
    EXPECT_EQ(rings, 5);

    Time::SetScale(0);
    animator.Play("Spin", 3.25f);
    Seconds(1);
    // Only the part within the lap remains of 3.25, and with time scaled to 0 it does not move on.
    EXPECT_EQ(animator.NormalizedTime(), 0.25f);
    animator.unscaledTime = true;
    Seconds(0.25f);
    // A quarter of a second at double speed goes from 0.25 to 0.75 and passes the event at 0.5
    // once. The disabled animator then stays at 0.75.
    EXPECT_EQ(rings, 6);

    animator.SetEnabled(false);
    Seconds(1);
    EXPECT_NEAR(animator.NormalizedTime(), 0.75f, 1e-3f);
}

TEST_F(AnimatorTest, DrivesWidgetsFromWhereTheyWerePlaced) {
    SceneObject& panel = Make(R"({name: Panel, rect: {size: [100, 100]},
        with: {Animator: {states: {Shown: {keys: {"Icon:x": 5, "Icon:alpha": 0.5}}}}},
        children: [{name: Icon, rect: {anchor: left, at: [10, 0]}, with: {Image: {}}}]})");
    // The key's 5 is added to the 10 at which the icon was placed.
    EXPECT_EQ(panel.Find("Icon")->Need<RectTransform>().AnchoredPosition(), Vec2(15, 0));
    EXPECT_EQ(panel.Find("Icon")->Need<Image>().Alpha(), 0.5f);
}

TEST_F(AnimatorTest, BadStatesAreRefusedAtLoading) {
    // Among the refused are an unknown target state, an unfinished condition, a child that does
    // not exist, a loop without a length and two keys at the same time.
    for (const char* states : {"A: {to: {B: end}}", "A: {when: Speed >}", "A: {keys: {\"Leg:x\": 1}}",
                               "A: {keys: {\"Arm:alpha\": 1}}", "A: {keys: {size: 1}}", "A: {loop: true}",
                               "A: {keys: {x: [[1, 0], [1, 2]]}}", "A: {events: [[0, Bell.Toll]]}"})
        EXPECT_THROW(MakeAnimator(states), ContentError) << states;
}

}  // namespace
