/*
 * Checks what explosions and broken crates do around the hero: which hazards a burst reaches, what
 * coins the crates yield, and whether effects return to their pools. The coin tests break crates
 * by the hundred, since a coin comes only by chance, and compare the result with the configured
 * chance or with the number of pickup sounds started.
 */
#include "actors/hazards/EnemyController.h"
#include "actors/hazards/ExplosiveController.h"
#include "actors/hazards/HazardTest.h"
#include "actors/hero/HeroBlasts.h"
#include "core/configs/CharacterConfig.h"
#include "core/rules/Heroes.h"
#include "engine/audio/Mixer.h"
#include "run/tiles/DestructibleTile.h"

namespace {

class BlastsTest : public HazardTest {
protected:
    /// With the reach of the hero's own burst.
    static void BlastAhead() {
        // The layers come from the current hero's configuration, so the blast touches just what
        // that hero's own burst would.
        const LayerMask layers = MyDebug::GetCharacterConfig(Data().currCharacterID)->burstLayer;
        MyDebug::Explode({HeroX() + 8, ground + 2}, 4, layers, EDestructReason::Burst, 0, false);
    }
};

TEST_F(BlastsTest, ABurstDealsWithEveryKindOfHazardOnce) {
    const auto robots = Record(MsgType::CrashRobot);
    const auto lasers = Record(MsgType::CrashLaser);
    const auto missiles = Record(MsgType::CrashMissile);
    Put("RobotGuard", 6);
    Put("Laser", 8);
    const BulletController& missile = Launch("Bullet", 10, 3);
    Frames(2);
    auto& slowDrum = Launch<ExplosiveController>("FlyingDrum", 7, 4);
    auto& fastDrum = Launch<ExplosiveController>("FlyingDrum", 9, 5);
    // No frame passes between setting these speeds and the blast, so the results can be compared
    // exactly.
    slowDrum.rb->SetVelocity({20, 2});
    fastDrum.rb->SetVelocity({30, 2});

    BlastAhead();
    EXPECT_TRUE(missile.IsBumped());
    // The slow drum is sped up by half, from (20, 2) to (30, 3). The fast one already flies at 30
    // and keeps its speed.
    EXPECT_EQ(VelocityOf(slowDrum), Vec2(30, 3));
    EXPECT_EQ(VelocityOf(fastDrum), Vec2(30, 2));
    for (const auto& crashes : {robots, lasers, missiles}) EXPECT_EQ(*crashes, Reasons{EDestructReason::Burst});
}

TEST_F(BlastsTest, SomeBrokenCratesDropACoinQuietlyButNoneThatFell) {
    const int& announced = Count(MsgType::GetCoin);
    const auto breakCrates = [](int count, EDestructReason reason) {
        for (int i = 0; i < count; ++i) {
            auto& crate = Put("Crate", 8, 4).Need<DestructibleTile>();
            // The reason has to be set before the crate breaks, because it decides whether a coin
            // may come out.
            crate.reason = reason;
            crate.Destruct();
        }
    };
    breakCrates(100, EDestructReason::Drop);
    EXPECT_EQ(Hero().Coins(), 0);
    breakCrates(300, EDestructReason::Dash);
    // The chance is in percent, so 300 crates give about three coins for each point of it. The
    // margin allows for luck.
    EXPECT_NEAR(Hero().Coins(), 3 * Hero().CoinProb(), 15);
    // These coins are added without the message that a collected coin sends.
    EXPECT_EQ(announced, 0);
    Seconds(4);
    EXPECT_TRUE(Pool::Named("Misc").Spawned().empty()) << "the effects go back to their pool";
}

TEST_F(BlastsTest, ACrateCoinIsWorthOneOrAPurpleTenAndPurpleOnesComeOnlyToAHeroWithAChanceOfThem) {
    constexpr int pip = 1, clover = 2;  // Only she has a chance of purple coins.
    for (const auto& [hero, findsPurple] : {std::pair{pip, false}, {clover, true}}) {
        StartAfresh();
        MyDebug::UnlockCharacter(hero);
        Data().currCharacterID = hero;
        RunInTheOpen();
        const Mixer& mixer = App().Use<Mixer>();
        // The sounds are counted from here, so that earlier ones do not matter.
        const int ones = mixer.TimesStarted("pickupbig"), purples = mixer.TimesStarted("pickup5");
        for (int i = 0; i < 1000; ++i) Put("Crate", 8, 4).Need<DestructibleTile>().Destruct();
        const int newOnes = mixer.TimesStarted("pickupbig") - ones;
        const int newPurples = mixer.TimesStarted("pickup5") - purples;
        EXPECT_GT(newOnes, 0) << hero;
        // Each ordinary sound stands for one coin and each purple one for ten, so three ordinary
        // and two purple ones would make 23.
        EXPECT_EQ(Hero().Coins(), newOnes + 10 * newPurples) << hero;
        EXPECT_EQ(newPurples > 0, findsPurple) << hero;
    }
}

TEST_F(BlastsTest, TheBoomWaveGoesWithTheHeroAndThenBackToItsPool) {
    MyDebug::BoomWave();
    Seconds(0.3f);
    SceneObject& wave = Find("BoomWave");
    // The hero has run on for 0.3 seconds, so the wave is level with him only if it moves along.
    EXPECT_NEAR(wave.Position().x, HeroX(), 0.01f);
    Seconds(3);
    EXPECT_FALSE(IsSpawned(wave));
}

}  // namespace
