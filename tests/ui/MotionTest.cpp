/*
 * Runs motion components on live scene objects and compares the result with positions, scales and
 * angles worked out by hand. Objects come from inline YAML or a pooled template, Seconds steps the
 * clock, and the transform or component state is read afterwards.
 */
#include "engine/animation/Animator.h"
#include "ui/InterfaceTest.h"

namespace {

using MotionTest = InterfaceTest;

TEST_F(MotionTest, IdleMotionsAreWhereTheyShouldBe) {
    struct Case {
        const char* component;
        float seconds;
        Vec2 position;
        float scale = 1, angle = 0;
    };
    // UIAutoMoveY turns back at its end: 0.6 s is 0.1 s into the return, so 10 - 10 * 0.1 / 0.5 =
    // 8. UIAutoMove starts over instead, giving 20 * 0.1 / 0.5 = 4. AutoScale is eased, as a
    // straight line would give 1.5.
    const Case cases[] = {
        {"UIAutoMoveY: {toY: 10, time: 0.5}", 0.6f, {0, 8}},
        {"UIAutoMoveX: {toX: 10, time: 0.5, delay: 0.2}", 0.3f, {2, 0}},
        {"UIAutoMove: {to: [20, 0], time: 0.5}", 0.6f, {4, 0}},
        {"UIAutoRotate: {to: [0, 0, 30], time: 1}", 1.5f, {0, 0}, 1, 15},
        {"UIAutoScale: {to: 2, time: 1}", 1.25f, {0, 0}, 1.75f},
        {"UIAutoScaleEx: {to: 2, time: 0.2, delay: 1}", 1.86f + 1.1f, {0, 0}, 1.5f},
        {"AutoMoveY: {toY: 10, time: 0.5}", 0.6f, {0, 8}},
        {"AutoScale: {toScale: 2, time: 1}", 1.5f, {0, 0}, 1.75f},
        {"AutoRotate: {RotationSpeed: [0, 0, 100]}", 0.5f, {0, 0}, 1, 50},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.component);
        SceneObject& object = Make(std::string("{name: M, rect: {}, with: {") + each.component + "}}");
        Seconds(each.seconds);
        EXPECT_LT(glm::distance(object.LocalPosition(), each.position), 0.01f);
        EXPECT_NEAR(object.LocalScale().x, each.scale, 0.01);
        EXPECT_NEAR(object.LocalAngle(), each.angle, 0.01);
    }
}

TEST_F(MotionTest, InterfaceMotionRunsInAPauseAndRestartsFromRest) {
    Time::SetScale(0);
    auto& arrow = Add<RectTransform>("{name: M, rect: {at: [0, 5]}, with: {UIAutoMoveY: {toY: 10, time: 1}}}");
    Seconds(0.5f);
    arrow.Object().SetActive(false);
    Seconds(0.2f);
    // The move is an offset from rest, 5 + 10 * 0.5 = 10, and the 0.2 s spent inactive add
    // nothing.
    EXPECT_NEAR(arrow.AnchoredPosition().y, 10, 0.01);
    arrow.Object().SetActive(true);
    Seconds(0.1f);
    // From rest again, 5 + 10 * 0.1 = 6; going on from where it stopped would give 11.
    EXPECT_NEAR(arrow.AnchoredPosition().y, 6, 0.01);
}

TEST_F(MotionTest, APatrolTurnsBackAndALoopGoesRound) {
    // A sixteenth is exact in binary, so 16 frames make exactly one second and the positions can
    // be compared without a tolerance.
    frameTime = 0.0625f;
    SceneObject& walkers = Pool::Named("Misc").Spawn(Template::Named("Walkers"));
    std::vector<Vec2> patrol, loop;
    for (int leg = 0; leg < 5; ++leg) {
        Seconds(1);
        patrol.push_back(Find("Patrol").Position());
        loop.push_back(Find("Loop").Position());
    }
    const Vec2 a(0, 0), b(1, 0), c(1, 1), d(0, 1);
    EXPECT_THAT(patrol, testing::ElementsAre(b, c, b, a, b));
    EXPECT_THAT(loop, testing::ElementsAre(b, c, d, a, b));
    EXPECT_TRUE(IsSpawned(walkers)) << "a despawn time of 0 is never";
}

TEST_F(MotionTest, ShakesNeverStop) {
    SceneObject& moved = Make("{name: M, with: {AutoShake: {amount: 1, time: 0.2}}}");
    SceneObject& scaled = Make("{name: S, with: {AutoShakeScale: {amount: 1, time: 0.2}}}");
    // More than five shake times, so a shake that ran only once would be over.
    Seconds(1.1f);
    EXPECT_NE(moved.Position(), Vec2(0, 0));
    EXPECT_NE(scaled.LocalScale(), Vec2(1, 1));
}

TEST_F(MotionTest, AnEnablerActsOnlyWhileItIsActive) {
    constexpr auto yaml =
        "{name: M, with: {Animator: {enabled: false, states: {A: {}}}, AutoEnabler: {target: ., delay: 0.2}}}";
    SceneObject& kept = Make(yaml);
    SceneObject& hidden = Make(yaml);
    Seconds(0.1f);
    EXPECT_FALSE(kept.Need<Animator>().IsEnabled());
    // Hidden halfway through the 0.2 s delay, which then runs out only for the object left active.
    hidden.SetActive(false);
    Seconds(0.2f);
    EXPECT_TRUE(kept.Need<Animator>().IsEnabled());
    EXPECT_FALSE(hidden.Need<Animator>().IsEnabled());
}

}  // namespace
