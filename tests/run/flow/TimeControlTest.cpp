#include "engine/audio/AudioSource.h"
#include "run/flow/SlowMotion.h"
#include "support/RunTest.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float step = 1.0f / 60;

class TimeControlTest : public RunTest {
protected:
    TimeControlTest() { RunChunk("map: ."); }
};

TEST_F(TimeControlTest, SlowMotionHoldsAndReturnsToTheLevelsPace) {
    Flow().timeBase = 1.1f;
    Flow().SlowDown(0.2f, 1.2f);
    Seconds(1.15f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.22f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 0.22f * step);
    Seconds(0.1f);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.1f);
    EXPECT_FLOAT_EQ(Time::FixedStep(), 1.1f * step);
}

TEST_F(TimeControlTest, EasingSlowMotionHeadsForOneAndThenSteps) {
    Flow().timeBase = 1.2f;
    Flow().SlowDownEx(0.5f, 1);
    Seconds(0.5f);
    EXPECT_NEAR(Time::Scale(), 0.8f, 0.001f);
    Seconds(0.48f);
    EXPECT_NEAR(Time::Scale(), 1, 0.01f);
    Frames(2);
    EXPECT_FLOAT_EQ(Time::Scale(), 1.2f);
}

TEST_F(TimeControlTest, SlowMotionDoesNotEndUnderAPausedInterface) {
    Flow().SlowDown(0.5f, 0.1f);
    UIManager::Instance().isPaused = true;
    Seconds(0.3f);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TimeControlTest, APauseCancelsSlowMotionAndMufflesTheMusic) {
    Seconds(1);
    Flow().SlowDownEx(0.5f, 1);
    Flow().Pause();
    Flow().Pause();
    const float x = HeroX();
    Seconds(2);
    EXPECT_EQ(HeroX(), x);
    EXPECT_EQ(Flow().bgm->Volume(), 0.25f);

    Flow().UnPause();
    Frames();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Flow().bgm->Volume(), 1);
}

TEST_F(TimeControlTest, GameplayCannotSlowABurstOrAFinishedRun) {
    Seconds(1);
    TheHero().Dash(true);
    ASSERT_TRUE(TheHero().IsBurst());
    Flow().ResetTimeScale();
    MyDebug::SlowDown(0.5f, 1);
    MyDebug::SlowDownEx(0.5f, 1);
    EXPECT_EQ(Time::Scale(), 1);
    MyDebug::SlowDown(2, 1);
    EXPECT_EQ(Time::Scale(), 2);

    RunUntil([] { return !TheHero().IsBurst(); });
    Flow().KillPlayer(0, true);
    MyDebug::SlowDown(0.5f, 1);
    EXPECT_EQ(Time::Scale(), 1);
    MyDebug::SlowDownEx(0.5f, 1);
    EXPECT_EQ(Time::Scale(), 0.5f);
}

TEST_F(TimeControlTest, SleepWakesToOneWhateverThePace) {
    Flow().timeBase = 1.2f;
    Flow().Sleep(0.5f, "");
    Flow().Sleep(9, "");
    Seconds(0.4f);
    EXPECT_EQ(Time::Scale(), 0);
    Seconds(0.2f);
    EXPECT_EQ(Time::Scale(), 1);
}

}  // namespace
