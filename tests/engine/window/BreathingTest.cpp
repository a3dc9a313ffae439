/*
 * Checks that the frame rate drops to 20 once a breathing screen has been still for the settle
 * time, and returns to full for input, a change or an inactive screen. Waits are given as
 * multiples of that time, just short of it or just past it.
 */
#include "engine/time/Breathing.h"
#include "engine/tween/Tweens.h"
#include "engine/window/MainLoop.h"
#include "support/EngineTest.h"

namespace {

constexpr int display = 60;

class BreathingTest : public EngineTest {
protected:
    BreathingTest() : screen(Make("{name: Screen, with: {Breathing: {rate: 20}}}")) {
        // This endless tween must not count as a change, or the rate would never reach 20; the
        // finite tween in the first test does count.
        Scale(screen, 1.1f, 0.5f).Yoyo();  // It breathes for ever.
    }

    float Rate() const { return FrameRateFor(display); }

    SceneObject& screen;
};

TEST_F(BreathingTest, AStillScreenRestsAndComesBackAtOnceForInputOrAChange) {
    Seconds(0.9f * Breathing::settle);
    EXPECT_EQ(Rate(), display * 1.05f);
    Seconds(0.2f * Breathing::settle);
    EXPECT_EQ(Rate(), 20);

    // No frame runs between the press and the check, so the rate has to rise at once.
    Press({10, 10});
    EXPECT_EQ(Rate(), display * 1.05f);
    Seconds(2 * Breathing::settle);
    EXPECT_NE(Rate(), 20) << "a finger that stays down keeps the full rate";
    Release({10, 10});
    // The settle time starts anew at the release, however long the finger was down.
    Seconds(1.1f * Breathing::settle);
    EXPECT_EQ(Rate(), 20);

    float moved = 0;
    TweenFloat(screen, 0, 1, 2 * Breathing::settle, [&](float value) { moved = value; });
    Frames();
    EXPECT_EQ(Rate(), display * 1.05f);
    Seconds(2 * Breathing::settle);
    EXPECT_EQ(moved, 1) << "the tween keeps its length";
    EXPECT_NE(Rate(), 20);
    Seconds(1.1f * Breathing::settle);
    EXPECT_EQ(Rate(), 20);
}

TEST_F(BreathingTest, OnlyAScreenThatAllowsItRests) {
    Seconds(2 * Breathing::settle);
    ASSERT_EQ(Rate(), 20);
    screen.SetActive(false);
    EXPECT_EQ(Rate(), display * 1.05f);
    // The lower of the two rates wins: 15 against the component's 20.
    App().targetFrameRate = 15;
    screen.SetActive(true);
    Seconds(2 * Breathing::settle);
    EXPECT_EQ(Rate(), 15) << "a lower target stands";
}

}  // namespace
