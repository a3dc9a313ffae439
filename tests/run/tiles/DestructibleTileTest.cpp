#include "actors/hero/HeroBlasts.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/SpriteRenderer.h"
#include "run/camera/SimpleCameraController.h"
#include "run/tiles/CoinTile.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/TileController.h"
#include "support/TileTest.h"

class Tiles : public TileTest {
protected:
    Tiles() { RunOnEmptyGround(); }
    /// The count of each "BubbleBumpAll" from now on.
    std::shared_ptr<std::vector<int>> BumpAlls() {
        auto counts = std::make_shared<std::vector<int>>();
        TheWorld().Create("Ear").Add<Behaviour>().Listen(MsgType::BubbleBumpAll,
                                                         [counts](int count) { counts->push_back(count); });
        return counts;
    }
    /// Adds the pitch of each sound of that name that is playing now.
    static void NotePitches(std::string_view clip, std::set<float>& pitches) {
        for (const SceneObject* sound : Pool::Named("Sounds").Spawned()) {
            const AudioSource& source = sound->Need<AudioSource>();
            if (source.Clip().Name() == clip) pitches.insert(source.Pitch());
        }
    }
};

TEST_F(Tiles, ACrateBreaksOnceAndComesBackWhole) {
    const int& crashes = Count(MsgType::Crash);
    SceneObject& crate = Lay("Crate", 5, 2);
    auto& breakable = crate.Need<DestructibleTile>();
    EXPECT_TRUE(breakable.Destruct());
    EXPECT_FALSE(breakable.Destruct());
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(Heard("breakblock"), 1);
    EXPECT_FALSE(crate.Need<Collider>().IsEnabled());

    RunUntil([&] { return !IsSpawned(crate); });
    EXPECT_TRUE(SimpleCameraController::Instance().IsOffScreenLeft(crate.Position().x + 5.5f));
    EXPECT_TRUE(Level().tileList.empty() && Level().destructibleList.empty());

    Level().currBackgroundIndex = 2;
    ASSERT_EQ(&Lay("Crate", 5, 2), &crate);
    EXPECT_FALSE(breakable.isDestructed);
    EXPECT_TRUE(crate.Need<Collider>().IsEnabled() && crate.Need<SpriteRenderer>().IsEnabled());
    EXPECT_EQ(crate.Need<SpriteRenderer>().sprite.Name(), "crate-marsh");
}

TEST_F(Tiles, ATileBrokenAgainFromItsOwnCrashBreaksOnceSoNothingCountsTwice) {
    auto& breakable = Lay("Crate", 5, 2).Need<DestructibleTile>();
    int crashes = 0;
    TheWorld().Create("Echo").Add<Behaviour>().Listen(MsgType::Crash, [&](TileController*, EDestructReason) {
        ++crashes;
        breakable.Destruct();
    });
    breakable.Destruct();
    EXPECT_EQ(crashes, 1);
    EXPECT_EQ(Heard("breakblock"), 1);
}

TEST_F(Tiles, AWaveBreaksWhatIsInSightAndClearsAllButTreasureBeyond) {
    auto& near = Lay("Crate", 5, 2).Need<DestructibleTile>();
    auto& bubble = Lay("CoinTile3", 8, 2).Need<DestructibleTile>();
    SceneObject& far = Lay("Crate", 40);
    SceneObject& farCoin = Lay("Pickup1", 40, 0);
    SceneObject& farBubble = Lay("CoinTile3", 40, 2);
    Level().TileEvent(ETileEvent::PowerupEnd);
    EXPECT_TRUE(near.isDestructed);
    EXPECT_EQ(near.reason, EDestructReason::BoomWave);
    EXPECT_FALSE(bubble.isDestructed);
    EXPECT_FALSE(IsSpawned(far));
    EXPECT_TRUE(IsSpawned(farCoin) && IsSpawned(farBubble));
}

TEST_F(Tiles, AWaveReachesATileUpToAUnitPastTheRightEdgeAndClearsOneWithinAUnitOfTheLeft) {
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const float right = camera.GetScreenRight() - HeroX(), left = camera.GetScreenLeft() - HeroX();
    auto& justBeyond = Lay("Crate", right + 0.5f, 2).Need<DestructibleTile>();
    SceneObject& farBeyond = Lay("Crate", right + 1.5f, 2);
    SceneObject& atTheLeft = Lay("Crate", left + 0.5f, 2);
    Level().TileEvent(ETileEvent::SkillWave);
    EXPECT_TRUE(justBeyond.isDestructed);
    EXPECT_FALSE(IsSpawned(farBeyond));
    EXPECT_FALSE(IsSpawned(atTheLeft));
}

TEST_F(Tiles, TheMidasTouchLeavesCoins) {
    for (const auto& [name, coins] : {std::pair{"Crate", 1}, {"CoinTile3", 4}, {"PitBrambles", 0}}) {
        const int before = Out("Tiles", "Pickup1");
        auto& tile = Lay(name, 6, 2).Need<DestructibleTile>();
        Level().TileEvent(ETileEvent::MidasTouch);
        EXPECT_TRUE(tile.isDestructed) << name;
        EXPECT_EQ(tile.reason, EDestructReason::Powerup) << name;
        EXPECT_EQ(Out("Tiles", "Pickup1") - before, coins) << name;
    }
}

TEST_F(Tiles, ABlastEmptiesBubblesAtOnceAndCrumblesCratesWithinATenthOfASecond) {
    auto& inside = Lay("Crate", 9, 2).Need<DestructibleTile>();
    auto& outside = Lay("Crate", 14, 2).Need<DestructibleTile>();
    auto& bubble = Lay("BumpTile", 7, 2).Need<CoinTile>();
    MyDebug::Explode({HeroX() + 8, 2}, 3, LayerMask::All(), EDestructReason::Burst, 3, true);
    std::set<float> pitches;
    NotePitches("superdash", pitches);
    NotePitches("burst", pitches);
    EXPECT_THAT(pitches, testing::ElementsAre(testing::FloatEq(1.3f))) << "a third burst in a row sounds higher";
    EXPECT_TRUE(bubble.IsBumpOver());
    EXPECT_FALSE(inside.isDestructed || inside.Object().Need<Collider>().IsEnabled());
    Seconds(0.12f);
    EXPECT_EQ(Time::Scale(), 1) << "an empty bubble is not worth a stop";
    EXPECT_TRUE(inside.isDestructed);
    EXPECT_FALSE(outside.isDestructed);
    EXPECT_EQ(Heard("burst"), 1);
}

TEST_F(Tiles, ABlastOnAFullBubbleHoldsTimeAndRingsEachCoinAStepHigher) {
    const auto bumpAlls = BumpAlls();
    const CoinTile& bubble = Lay("CoinTile3", 8, 2).Need<CoinTile>();
    MyDebug::Explode(bubble.Object().Position(), 1, LayerMask::All(), EDestructReason::Burst, 0, false);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
    EXPECT_EQ(*bumpAlls, std::vector{4});
    std::set<float> pitches;
    for (int frame = 0; frame < 25; ++frame, Frames()) NotePitches("pickup", pitches);
    EXPECT_THAT(pitches, testing::ElementsAre(testing::FloatEq(1), testing::FloatEq(1.1f), testing::FloatEq(1.2f)));
}

TEST_F(Tiles, CoinsKnockedOutInPassingRingLowerThanCoinsDashedFor) {
    using enum EDestructReason;
    for (const auto& [reason, sound] : {std::pair{Dash, "pickup"},
                                        {Drop, "pickup"},
                                        {Powerup, "pickupbiglow"},
                                        {Bullet, "pickupbiglow"},
                                        {BumpedEnemy, "pickupbiglow"},
                                        {Stomp, "pickupbiglow"}}) {
        const int before = Heard(sound);
        Lay("CoinTile3", 8, 2).Need<CoinTile>().DoBumpAll(reason);
        Seconds(0.4f);
        EXPECT_EQ(Heard(sound) - before, 3) << static_cast<int>(reason);
    }
}

TEST_F(Tiles, ARottenCrateDropsUnderTheHero) {
    TheHero().SetNormalSpeed(0);
    TheHero().Object().SetY(0);
    auto& crate = Lay("CrateDebris", 0, -2).Need<DestructibleTile>();
    RunUntil([&] { return crate.isDestructed; }, 2);
    EXPECT_EQ(crate.reason, EDestructReason::Drop);
    EXPECT_EQ(Heard("debrisdrop"), 1);
    EXPECT_EQ(TheHero().Coins(), 0);
}

TEST_F(Tiles, EachDashAtABubblePaysTheNextRewardAndTheOneAfterBurstsIt) {
    auto& bubble = Lay("CoinTile3", 8, 2).Need<CoinTile>();
    bubble.Bump(false, EDestructReason::None);
    EXPECT_EQ(TheHero().Coins(), 0);
    for (const int total : {2, 5, 10}) {
        bubble.Bump(true, EDestructReason::Dash);
        EXPECT_EQ(TheHero().Coins(), total);
        EXPECT_FALSE(bubble.IsBumpOver());
    }
    const auto bumpAlls = BumpAlls();
    const int puffs = Out("Misc", "BubbleBump");
    EXPECT_EQ(bubble.DoBumpAll(EDestructReason::Dash), 0);
    EXPECT_EQ(bubble.DoBumpAll(EDestructReason::Dash), -1);
    EXPECT_EQ(*bumpAlls, std::vector{1});
    EXPECT_EQ(Out("Misc", "BubbleBump"), puffs) << "bursting it releases nothing to puff about";
    EXPECT_EQ(Heard("pickup"), 3);
    EXPECT_EQ(Heard("bubblecrash"), 1);
}

TEST_F(Tiles, AnEmptiedBubblePaysAtOnceAndChimesInRealTime) {
    EXPECT_EQ(Lay("CoinTile3", 8, 2).Need<CoinTile>().DoBumpAll(EDestructReason::BumpedEnemy), 3);
    EXPECT_EQ(TheHero().Coins(), 10);
    Flow().SlowDown(0.1f, 1);
    for (const int chimes : {1, 2, 3}) {
        EXPECT_EQ(Heard("pickupbiglow"), chimes);
        Seconds(0.17f);
    }
}

TEST_F(Tiles, BubblesHandOutTheirPrizes) {
    Lay("FireballTile", 8, 2).Need<CoinTile>().Bump(true, EDestructReason::Dash);
    EXPECT_EQ(TheHero().DashCDModifier(), 1.5f);
    Lay("GiantTile", 8, 2).Need<CoinTile>().Bump(true, EDestructReason::Dash);
    EXPECT_TRUE(TheHero().IsGiant());
    Seconds(2);

    const int& stars = Count(MsgType::PowerupGet);
    Lay("PowerupTile", 8, 2).Need<CoinTile>().DoBumpAll(EDestructReason::Stomp);
    EXPECT_EQ(stars, 1) << "a stomp takes the star at once";
}
