/*
 * Presses Dash at chosen moments and reads the hero's state back, to pin down when a press counts,
 * waits or is lost, what turns a dash into a burst, and how long crashing goes on afterwards. The
 * order of steps matters: a dash is begun, FinishDash runs frames until it is over, and further
 * waits are timed from there. CurrDashCount tells a dash that really started from a press that was
 * dropped.
 */
#include "HeroTest.h"
#include "engine/pool/Pool.h"

using HeroDashTest = HeroTest;

TEST_F(HeroDashTest, APressDuringADashIsLostAndOneInTheCoolDownWaits) {
    RunInTheOpen();
    Hero().Dash();
    Frames(3);
    Hero().Dash();
    Seconds(1);
    EXPECT_EQ(Hero().CurrDashCount(), 1);

    Hero().Dash();
    FinishDash();
    // This press comes during the cool-down and is kept: 0.2 s after the dash the count is still
    // 2, and by 0.3 s the waiting dash has started without another press.
    Hero().Dash();
    Seconds(0.2f);
    EXPECT_EQ(Hero().CurrDashCount(), 2);
    Seconds(0.1f);
    EXPECT_EQ(Hero().CurrDashCount(), 3);
}

TEST_F(HeroDashTest, APressDuringAKnockBackDashesTheMomentItEndsWhateverTheCoolDown) {
    RunInTheOpen();
    Hero().Dash();
    Frames(2);
    Hero().Backlash();
    // The knock-back has cut the first dash short, so this press can only be held. It must start
    // the second dash in the very frame in which the knock-back is seen to end.
    Hero().Dash();
    EXPECT_FALSE(Hero().IsDashing());
    RunUntil([] { return !Hero().IsBacklashing(); });
    EXPECT_TRUE(Hero().IsDashing());
    EXPECT_EQ(Hero().CurrDashCount(), 2);
}

TEST_F(HeroDashTest, AFreezeForgetsAPressThatWaitedForTheCoolDown) {
    RunInTheOpen();
    Hero().Dash();
    FinishDash();
    Hero().Dash();
    Hero().Freeze();
    Hero().Unfreeze();
    // The end of a knock-back would set off a press that still waited.
    Hero().Backlash();
    RunUntil([] { return !Hero().IsBacklashing(); });
    Seconds(0.5f);
    EXPECT_EQ(Hero().CurrDashCount(), 1);
}

TEST_F(HeroDashTest, AnObstacleAheadInTheAirWaivesTheCoolDown) {
    for (bool inTheAir : {true, false}) {
        RunAt(60);
        if (inTheAir) LiftTo(4);
        Hero().Dash();
        FinishDash();
        EXPECT_FALSE(Hero().CanDash());
        // The crate is placed by the height of the feet, so it is equally in the way in the air
        // and on the ground. No frame passes before the next check, so CanDash has to look ahead
        // when it is asked.
        Put("Crate", 3, Feet() - ground + 0.7f);
        EXPECT_EQ(Hero().CanDash(), inTheAir);
    }
}

TEST_F(HeroDashTest, WhatTurnsADashIntoABurst) {
    const struct {
        const char* tile;
        float ahead;
        int playerLevel;
        bool bursts;
    } cases[] = {
        {"Crate", 1.7f, 2, true},      {"Crate", 1.7f, 1, false},   {"Crate", 2.2f, 2, false},
        {"CrateThin", 1.7f, 2, false}, {"Crate-SD", 3.8f, 2, true}, {"Crate-SD", 4.2f, 2, false},
    };
    // The cases bracket each limit: a Crate sets off a burst at 1.7 but not at 2.2, a Crate-SD at
    // 3.8 but not at 4.2. Level 1 gives no burst even within reach.
    for (const auto& each : cases) {
        RunAt(60);
        Data().level = each.playerLevel;
        Put(each.tile, each.ahead);
        Hero().Dash();
        EXPECT_EQ(Hero().IsBurst(), each.bursts) << each.tile << " at " << each.ahead;
    }
}

TEST_F(HeroDashTest, AMissileSetsOffABurstFromFartherThanATile) {
    // A crate this far ahead is out of a burst's reach.
    for (auto [ahead, bursts] : {std::pair(2.2f, true), {3.0f, false}}) {
        RunAt(60);
        Data().level = 2;
        Pool::Named("Misc").Spawn(Template::Named("Bullet"), Vec2(HeroX() + ahead, ground + 0.5f));
        Hero().Dash();
        EXPECT_EQ(Hero().IsBurst(), bursts) << ahead;
    }
}

TEST_F(HeroDashTest, BurstsCountUpUntilAPlainDashCrashesSomething) {
    RunInTheOpen();
    std::vector<int> combos;
    TheWorld().Create("Ear").Add<Behaviour>().Listen(MsgType::BurstDash, [&](int combo) { combos.push_back(combo); });
    for (bool isBurst : {true, true, false, true}) {
        PutWall(4);
        Hero().Dash(isBurst);
        EXPECT_EQ(Hero().GetDestructReason(), isBurst ? EDestructReason::Burst : EDestructReason::Dash);
        Seconds(1.2f);
    }
    // The first two bursts report 1 and 2. The plain dash sends no message but breaks the chain by
    // crashing its wall, so the last burst reports 1 again.
    EXPECT_THAT(combos, testing::ElementsAre(1, 2, 1));
}

TEST_F(HeroDashTest, ABurstCoolsDownSoonerAndCrashesLongerAfterItThanADash) {
    RunInTheOpen();
    Hero().Dash(true);
    FinishDash();
    Seconds(0.1f);
    EXPECT_TRUE(Hero().CanDash());
    // This is 0.45 s after the burst ended, and it still crashes things; at 0.55 s it no longer
    // does. The cool-down was already over at 0.1 s, when a plain dash would still be waiting.
    Seconds(0.35f);
    EXPECT_EQ(Hero().GetDestructReason(), EDestructReason::Dash);
    Seconds(0.1f);
    EXPECT_EQ(Hero().GetDestructReason(), EDestructReason::None);
}

TEST_F(HeroDashTest, ABoostDoublesTheSpeedOfTheNextDashOnly) {
    RunInTheOpen();
    // The boost is set for longer than the first dash and the pause after it, so the second dash
    // is plain because the boost was used up, not because it ran out.
    Hero().SetBoostTimer(2);
    Hero().Dash();
    EXPECT_FLOAT_EQ(Hero().SpeedModifier(), 2);
    FinishDash();
    EXPECT_FLOAT_EQ(Hero().SpeedModifier(), 1);
    Seconds(0.5f);
    Hero().Dash();
    EXPECT_TRUE(Hero().IsDashing());
    EXPECT_FLOAT_EQ(Hero().SpeedModifier(), 1);
}

TEST_F(HeroDashTest, EarlyLevelsHaveALongerStopWindow) {
    // A frame lasts 5 ms at this rate, finer than the 10 ms left on either side of the window. For
    // level 5 the checks fall at 0.17 s and 0.19 s.
    RunAt(200);
    for (auto [levelIndex, window] : {std::pair(5, 0.18f), {6, 0.13f}, {15, 0.08f}}) {
        Flow().levelIndex = levelIndex;
        Hero().DashTimerStop();
        Seconds(window - 0.01f);
        EXPECT_EQ(Hero().GetDestructReason(), EDestructReason::Dash) << levelIndex;
        Seconds(0.02f);
        EXPECT_EQ(Hero().GetDestructReason(), EDestructReason::None) << levelIndex;
    }
}

TEST_F(HeroDashTest, ACorrectorEndsFlightAndKeepsTheDashLevel) {
    for (auto [ahead, rises] : {std::pair(1.5f, false), {2.5f, true}}) {
        RunAt(60);
        Hero().FloatStart();
        Seconds(0.2f);
        Put("Corrector", ahead, Feet() - ground + 0.5f);
        Hero().Dash();
        EXPECT_TRUE(Hero().IsDashing());
        EXPECT_EQ(Hero().IsRising(), rises) << ahead;
    }
}

TEST_F(HeroDashTest, ABounceRefusesFlightAndHoldsADashBack) {
    RunInTheOpen();
    LiftTo(2.3f);
    Put("BumpTile", 1, 1);
    RunUntil([] { return Hero().SpeedY() > 5; });
    Hero().FloatStart();
    Hero().Dash();
    // Both requests were made early in the bounce. Flight is refused outright, while the dash is
    // held past 0.15 s and has begun by 0.25 s.
    Seconds(0.15f);
    EXPECT_FALSE(Hero().IsFloating() || Hero().IsDashing());
    Seconds(0.1f);
    EXPECT_TRUE(Hero().IsDashing());
}

TEST_F(HeroDashTest, AKnockBackStopsAtAWall) {
    RunInTheOpen();
    PutWall(-2);
    const float start = HeroX();
    Hero().Backlash();
    RunUntil([] { return !Hero().IsBacklashing(); });
    // The wall's near face is 2 - 0.5 = 1.5 behind where the hero's centre began, so a stop after
    // 1.05 leaves 0.45 between centre and wall.
    EXPECT_NEAR(start - HeroX(), 1.05f, 0.05f);
}
