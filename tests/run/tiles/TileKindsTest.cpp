/*
 * Lays tiles or small text-drawn chunks in the path of a running hero, lets the game run on, and
 * judges the outcome by sounds, counted messages, positions and lists. Distances are measured from
 * the hero at the moment of laying, so the time at which a tile is laid also decides when he meets
 * it. Count hands out a reference that goes on counting, so it is taken once, before the tiles
 * that should raise it. Later totals within a test include the earlier ones.
 */
#include "actors/pickups/PickupController.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "run/tiles/SpringTile.h"
#include "support/TileTest.h"

using TileKinds = TileTest;

TEST_F(TileKinds, ASpringThrowsTheHeroOnce) {
    RunOnEmptyGround();
    Lay("Spring", 3);
    RunUntil([] { return TheHero().Position().y > -2; }, 2);
    // The wait above ends with the hero still in the air. These two seconds bring him down again,
    // so that a second throw would be heard.
    Seconds(2);
    EXPECT_EQ(Heard("springbounce"), 1);
}

TEST_F(TileKinds, AHangingSpringThrowsTheHeroDown) {
    RunOnEmptyGround();
    TheHero().Object().SetY(3);
    Lay("SpringDown", 0.5f, 3.2f);
    RunUntil([] { return Heard("springbounce") == 1; }, 0.1f);
    Seconds(0.1f);
    EXPECT_LT(TheHero().SpeedY(), -5);
    Seconds(1);
    EXPECT_NEAR(TheHero().Position().y, groundRow, 0.5f);
}

TEST_F(TileKinds, APitHurtsARunnerAndCountsOneCrossingForADashOrAFlight) {
    RunOnEmptyGround();
    const int& crossings = Count(MsgType::CrossPit);
    const int& hurts = Count(MsgType::PlayerHurt);

    Lay("Pit", 2.5f);
    TheHero().Dash();
    Seconds(1);
    EXPECT_EQ(std::pair(crossings, hurts), std::pair(1, 0));

    // Both pits hang at height 2, out of the runner's way, and are passed together. The total goes
    // from 1 to 2; if the tilted one counted too, it would be 3.
    Lay("Pit", 2.5f, 2);
    Lay("Pit", 2.5f, 2).SetAngle(90);
    Seconds(1);
    EXPECT_EQ(std::pair(crossings, hurts), std::pair(2, 0)) << "a tilted one never counts";

    Lay("Pit", 2.5f);
    Seconds(2);
    EXPECT_EQ(std::pair(crossings, hurts), std::pair(2, 1));
}

TEST_F(TileKinds, AGroupIsPerfectWhenAllInItsAreaAreTaken) {
    // The brackets stand in columns 1 and 5, so the coin in column 10 is outside the group: the
    // perfect must come at 3 coins, not 4.
    RunChunk(R"({map: "..........o\n.[ooo]....."})");
    const int& perfects = Count(MsgType::Perfect);
    const int& failures = Count(MsgType::PerfectFailed);
    RunUntil([&] { return perfects > 0; });
    EXPECT_EQ(TheHero().Coins(), 3);
    Seconds(2);
    EXPECT_EQ(std::pair(perfects, failures), std::pair(1, 0));
}

TEST_F(TileKinds, AGroupThatHasFailedCannotCompleteSoNoPerfectFollowsAFailure) {
    // The upper coin is in column 3, between the brackets in columns 1 and 4, so it belongs to the
    // group although it is four rows higher. The runner gets only the lower one.
    RunChunk(R"({map: "...o..\n......\n......\n......\n.[o.].\n"})");
    const int& perfects = Count(MsgType::Perfect);
    const int& failures = Count(MsgType::PerfectFailed);
    RunUntil([&] { return failures > 0; });
    ASSERT_EQ(TheHero().Coins(), 1);
    for (PickupController* coin : TheWorld().FindAll<PickupController>()) coin->PickUp();
    Seconds(1);
    EXPECT_EQ(std::pair(perfects, failures), std::pair(0, 1));
}

TEST_F(TileKinds, ARandomTileGivesWayToOneDrawnByWeight) {
    RunOnEmptyGround();
    for (int i = 0; i < 200; ++i) Lay("RandCoin", 9, 3);
    Frames(2);
    EXPECT_EQ(Out("Tiles", "RandCoin"), 0);
    EXPECT_EQ(Out("Tiles", "Pickup1") + Out("Tiles", "Pickup10"), 200);
    // A quarter of 200 is 50. The standard deviation is about 6, the root of 200 x 0.25 x 0.75, so
    // 18 leaves room for nearly three of them.
    EXPECT_NEAR(Out("Tiles", "Pickup10"), 50, 18);
    EXPECT_EQ(Level().tileList.size(), 200u);
}

TEST_F(TileKinds, ABoostPadSoundsOnceAndACorrectorIsListedWhileItIsOut) {
    RunOnEmptyGround();
    Lay("BoostTile", 3);
    Lay("Corrector", 3);
    EXPECT_EQ(Level().correctorList.size(), 1u);
    RunUntil([] { return TheHero().IsBoosted(); }, 1);
    Seconds(4);
    EXPECT_EQ(Heard("boost_activate"), 1);
    EXPECT_TRUE(Level().correctorList.empty());
}

TEST_F(TileKinds, ASlimeBouncesSplashesInADashAndHurtsARunnerOnce) {
    RunOnEmptyGround();
    const int& hurts = Count(MsgType::PlayerHurt);
    const auto slime = [](float ahead, float y, Vec2 velocity) -> SceneObject& {
        SceneObject& blob = Lay("Slime", ahead, y);
        blob.Need<Body>().SetVelocity(velocity);
        return blob;
    };

    SceneObject& bouncer = slime(10, -3.5f, {0, -5});
    // Falling at 5 for 0.4 seconds would take it 2 units down, to -5.5. It turns round on the way
    // and keeps its full speed.
    Seconds(0.4f);
    EXPECT_EQ(bouncer.Need<Body>().Velocity().y, 5);
    EXPECT_TRUE(bouncer.Need<AudioSource>().IsPlaying());
    Despawn(bouncer);

    SceneObject& splashed = slime(3, -4.2f, {0, 0});
    TheHero().Dash();
    Seconds(0.5f);
    EXPECT_FALSE(IsSpawned(splashed));
    EXPECT_EQ(hurts, 0);

    slime(3, -4.2f, {0, 0});
    Seconds(1.5f);
    EXPECT_EQ(hurts, 1);
}

TEST_F(TileKinds, APitIsCrossedOnceTheHeroIsMoreThanOnePastItUnlessItIsHurting) {
    RunOnEmptyGround();
    const int& crossings = Count(MsgType::CrossPit);
    Lay("Pit", -0.8f, 2);
    // The pit starts 0.8 behind the hero, which is not yet more than one. The next two frames of
    // running carry him over that limit.
    Frames(1);
    EXPECT_EQ(crossings, 0);
    Frames(2);
    EXPECT_EQ(crossings, 1);

    TheHero().Hurt(1, "Crate");
    // At 3 behind, this pit is past the limit from the start, so only the hurt state can keep the
    // count at 1.
    Lay("Pit", -3, 2);
    Frames(2);
    EXPECT_EQ(crossings, 1);
}

TEST_F(TileKinds, APitThatADashCrossesSparesTheHeroInTheMomentAfterTheDash) {
    RunOnEmptyGround();
    const int& crossings = Count(MsgType::CrossPit);
    const int& hurts = Count(MsgType::PlayerHurt);
    TheHero().Dash();
    RunUntil([] { return !TheHero().IsDashing(); }, 1);
    ASSERT_TRUE(TheHero().IsDashStopping());
    Lay("Pit", 0.3f);
    Seconds(0.5f);
    EXPECT_EQ(std::pair(crossings, hurts), std::pair(1, 0));
}

TEST_F(TileKinds, ASidewaysSpringWithACorrectorMovesTheHeroToHalfAUnitBehindIt) {
    RunOnEmptyGround();
    SpringTile& spring = *Lay("SpringSide", 2).GetInChildren<SpringTile>();
    // Must be set before the hero reaches the spring, since the position is checked as soon as the
    // bounce is heard.
    spring.needCorrector = true;
    RunUntil([] { return Heard("springbounce") == 1; }, 1);
    EXPECT_NEAR(HeroX(), spring.Object().Position().x - 0.5f, 0.01f);
}

TEST_F(TileKinds, LandingEndsTheBounceOfAHangingSpringSoTheHeroMayFlyAtOnce) {
    RunOnEmptyGround();
    TheHero().Object().SetY(-2);
    Lay("SpringDown", 0.5f, -1.8f);
    RunUntil([] { return Heard("springbounce") == 1; }, 0.1f);
    RunUntil([] { return TheHero().IsGrounded(); }, 0.5f);
    // No frame passes between landing and this call, so a bounce that lasted any longer than the
    // fall would refuse the flight.
    TheHero().FloatStart();
    EXPECT_TRUE(TheHero().IsFloating());
}
