/*
 * Checks the limits of single moves: how long a pad's boost lasts, how fast a fall gets, when
 * flight is refused, and what wind, a low crate or a late change to flight does to a move in
 * progress. Where a limit matters, a loop tries a value on each side of it, with a new game for
 * each. Knock-backs and dashes are run to their end before the result is read.
 */
#include "HeroTest.h"

using HeroMovesTest = HeroTest;

TEST_F(HeroMovesTest, APadBoostsTheDashesOfSevenTenthsOfASecondAfterIt) {
    for (auto [after, modifier] : {std::pair(0.6f, 2.0f), {0.75f, 1.0f}}) {
        RunAt(60);
        Put("BoostTile", 2);
        RunUntil([] { return Hero().IsBoosted(); }, 1);
        // The pad holds the boost up until the hero is off it.
        const float onThePad = Hero().BoostTimer();
        // The boost timer starts to fall only once the pad is behind the hero, so the wait below
        // is measured from there. 0.6 s is still inside the window, 0.75 s is past it.
        RunUntil([&] { return Hero().BoostTimer() < onThePad; }, 1);
        Seconds(after);
        Hero().Dash();
        EXPECT_EQ(Hero().SpeedModifier(), modifier) << after;
    }
}

TEST_F(HeroMovesTest, APowerupCrashesEveryCrateUnderItsFeetAtOnce) {
    RunInTheOpen();
    Hero().GetPowerup(3);
    RunUntil([] { return Hero().IsPowerup(); }, 3);
    const int& crashes = Count(MsgType::Crash);
    LiftTo(1);
    // The two crates meet under the hero's centre with their tops level with its feet. Both have
    // to crash within the one frame that follows.
    Put("Crate", -0.5f);
    Put("Crate", 0.5f);
    Frames(1);
    EXPECT_EQ(crashes, 2);
    EXPECT_TRUE(Hero().IsGrounded());
}

TEST_F(HeroMovesTest, AFallGoesNoFasterThanFourteenUnitsASecond) {
    RunInTheOpen();
    LiftTo(8);
    Seconds(0.8f);
    ASSERT_FALSE(Hero().IsGrounded());
    EXPECT_NEAR(Hero().SpeedY(), -14, 0.5f);
}

TEST_F(HeroMovesTest, FlightIsOffFromFlyDisableUntilFlyEnable) {
    RunInTheOpen();
    Hero().FloatStart();
    Seconds(0.2f);
    MsgType::FlyDisable.Broadcast();
    EXPECT_FALSE(Hero().IsFloating());
    Hero().FloatStart();
    EXPECT_FALSE(Hero().IsFloating());
    MsgType::FlyEnable.Broadcast();
    Hero().FloatStart();
    EXPECT_TRUE(Hero().IsFloating());
}

TEST_F(HeroMovesTest, TheWindEndsASlowMotionSlowsTheClockAndHalvesAKnockBack) {
    RunInTheOpen();
    // The slow motion is asked for with a length of 5, well beyond the second waited below, so the
    // clock can only be back at 0.8 because the wind ended it.
    Flow().SlowDown(0.2f, 5);
    MsgType::WindStart.Broadcast();
    Seconds(1);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.8f * Level().CurrTimeBase());
    const float start = HeroX();
    Hero().Backlash();
    RunUntil([] { return !Hero().IsBacklashing(); });
    EXPECT_NEAR(start - HeroX(), Hero().config->bumpBacklash / 2, 0.05f);

    MsgType::WindStop.Broadcast();
    EXPECT_FLOAT_EQ(Time::Scale(), Level().CurrTimeBase());
}

TEST_F(HeroMovesTest, AKnockBackClimbsOntoALowCrateButNotATallOne) {
    for (auto [top, climbs] : {std::pair(0.6f, true), {0.8f, false}}) {
        RunAt(60);
        // The crate is sunk into the ground to get the height: a top of 0.6 puts its centre at
        // 0.1.
        Put("Crate", -1.5f, top - 0.5f);
        Hero().Backlash();
        RunUntil([] { return !Hero().IsBacklashing(); });
        EXPECT_NEAR(Feet() - ground, climbs ? top : 0, 0.05f) << top;
    }
}

TEST_F(HeroMovesTest, FlightSoonAfterADashBeganTurnsItUpwardAndRestartsIt) {
    for (auto [framesBefore, restarts] : {std::pair(2, true), {4, false}}) {
        RunAt(60);
        Hero().Dash();
        Frames(framesBefore);
        Hero().FloatStart();
        EXPECT_TRUE(Hero().IsDashup());
        int frames = 0;
        for (; Hero().IsDashing(); ++frames) Frames();
        const float duration = Hero().config->dashDuration;
        // After 2 frames the dash starts over and lasts its full duration again. After 4 it only
        // turns upward and keeps what is left: of 0.24 s, about 0.173 s. Frames are whole, so the
        // result may be one frame off.
        EXPECT_NEAR(frames * frameTime, restarts ? duration : duration - framesBefore * frameTime, frameTime)
            << framesBefore;
    }
}
