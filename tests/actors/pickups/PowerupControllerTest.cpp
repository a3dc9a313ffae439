/*
 * Launches a powerup star at chosen distances from a running hero, lets the simulation advance and
 * compares the star's position, speed and active state with numbers worked out from the hero and
 * the view. Distances count from the hero, so limits set by the screen are first converted to the
 * hero's position. Where a limit is tested, one launch falls just short of it and another just
 * past it.
 */
#include "actors/hazards/HazardTest.h"
#include "actors/pickups/PowerupController.h"

using StarTest = HazardTest;

TEST_F(StarTest, BouncesAheadAtAnyFrameRateUntilTheHeroCatchesUp) {
    for (const float rate : {30, 144}) {
        RunAt(rate);
        // This is a reference to the running count, taken before the launch, so the lambda below
        // sees it change.
        const int& caught = Count(MsgType::EnterPowerup);
        auto& star = Launch<PowerupController>("Powerup", 3, 1);
        float lead = 0;
        RunUntil([&] {
            EXPECT_GT(star.Object().Position().y, ground);
            lead = std::max(lead, star.Object().Position().x - HeroX());
            return caught > 0 || star.Object().Position().x < HeroX();
        });
        EXPECT_GT(lead, 4);
        // Two more contacts after the catch leave the count at 1, so a repeated hit is not
        // announced again.
        for (int times = 0; times < 2; ++times) star.HitPlayer(Hero());
        EXPECT_EQ(caught, 1);
        RunUntil([] { return !Level().powerupController; }, 3);
    }
}

TEST_F(StarTest, AWallTurnsItBackAndTheLevelStopsWaitingOnceItIsLost) {
    for (float height = 4.5f; height < 10; ++height) Put("Crate", 8, height);
    const SceneObject& star = Launch<PowerupController>("Powerup", 3, 5).Object();
    const float wall = HeroX() + 8;
    Seconds(0.6f);
    EXPECT_LT(star.Position().x, wall - 1);
    // Moving the hero on by 8 leaves the star behind uncaught, so the level has to let go of it
    // without a powerup.
    Hero().Object().Translate({8, 0});
    RunUntil([] { return !Level().powerupController; }, 5);
    EXPECT_FALSE(Hero().IsPowerup());
}

TEST_F(StarTest, LaunchesAtFourTimesItsCruiseAndSlowsToItByTwentyASecond) {
    const float cruise = Hero().NormalSpeed() - 3;  // Authored 3 slower than the hero.
    const auto& star = Launch<PowerupController>("Powerup", 3, 1).Object();
    // Measuring advances the game too, which is why the expected drop below uses 0.33 seconds
    // after a wait of 0.3.
    const auto pace = [&] {
        const float x = star.Position().x;
        Frames();
        return std::abs(star.Position().x - x) / frameTime;
    };
    EXPECT_NEAR(pace(), 4 * cruise, 0.5f);
    Seconds(0.3f);
    EXPECT_NEAR(pace(), 4 * cruise - 20 * 0.33f, 0.5f);
    Seconds(0.5f);
    // Slowing from 4 * cruise to cruise at 20 a second takes 3 * cruise / 20 seconds, which has to
    // be over by now.
    EXPECT_NEAR(pace(), cruise, 0.01f);
}

TEST_F(StarTest, TurnsBackFourUnitsBeyondTheScreensRightEdge) {
    for (const auto& [beyond, back] : {std::pair{3.5f, false}, {4.5f, true}}) {
        const auto& star = Launch<PowerupController>("Powerup", View().GetScreenRight() - HeroX() + beyond, 1).Object();
        const float x = star.Position().x;
        Frames();
        EXPECT_EQ(star.Position().x < x, back) << beyond;
    }
}

TEST_F(StarTest, IsReturnedOnceItIsTenUnitsBeyondTheScreensLeftEdge) {
    for (const auto& [behind, kept] : {std::pair{9.5f, true}, {10.5f, false}}) {
        const auto& star = Launch<PowerupController>("Powerup", View().GetScreenLeft() - HeroX() - behind, 1).Object();
        Frames();
        EXPECT_EQ(star.IsActive(), kept) << behind;
    }
}

TEST_F(StarTest, ABubbleUnderItSendsItUpTwoAndAHalfTimesAsFastAndASpringThreeTimes) {
    for (const auto& [tile, factor] : {std::pair{"CoinTile3", 2.5f}, {"Spring", 3.0f}}) {
        RunAt(60);
        // The row covers 3 to 29 units ahead, so the star comes down on a tile wherever it lands.
        for (float ahead = 3; ahead < 30; ++ahead) Put(tile, ahead, 3);
        const auto& star = Launch<PowerupController>("Powerup", 3, 4.5f);
        float fastest = 0;
        for (float time = 0; time < 3; time += frameTime, Frames()) fastest = std::max(fastest, VelocityOf(star).y);
        EXPECT_NEAR(fastest, factor * 10, 0.5f) << tile;
    }
}

TEST_F(StarTest, WaitsAtAFifthOfItsPaceForABurstingHeroRightBehindIt) {
    for (const auto& [bursts, share] : {std::pair{false, 1.0f}, {true, 0.2f}}) {
        RunAt(60);
        const float launch = 4 * (Hero().NormalSpeed() - 3);
        const auto& star = Launch<PowerupController>("Powerup", 2, 3).Object();
        if (bursts) Hero().Dash(true);
        const float start = star.Position().x;
        RunUntil([&] { return star.Position().x != start; }, 1);  // The burst holds time for a moment.
        const float x = star.Position().x;
        Frames();
        // Dividing by the speed modifier takes the burst's own speed-up out, leaving 1 or 0.2 of
        // the launch speed.
        EXPECT_NEAR((star.Position().x - x) / frameTime / Hero().SpeedModifier(), share * launch, 1) << bursts;
    }
}
