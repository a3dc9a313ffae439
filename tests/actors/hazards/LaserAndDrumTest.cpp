/*
 * Checks lasers and explosive drums by placing them ahead of the hero in a running level, letting
 * frames pass, and then reading collider bounds, velocities and broadcast messages. Both fixture
 * names are aliases of HazardTest, so the two groups share its helpers and differ only in the name
 * they are reported under. Message counters and recorders are taken before the act that they
 * watch, because they fill up while the level runs and are read afterwards.
 */
#include "actors/hazards/ExplosiveController.h"
#include "actors/hazards/HazardTest.h"
#include "actors/hazards/LaserController.h"
#include "engine/audio/Mixer.h"
#include "engine/physics/Collider.h"
#include "run/tiles/DestructibleTile.h"

using enum EDestructReason;
using LaserTest = HazardTest;
using DrumTest = HazardTest;

TEST_F(LaserTest, ItsBeamEndsAtACrateOrAGiantAndSinksIntoTheGround) {
    // A standing hero keeps the distances given to Put unchanged while frames pass.
    Hero().SetNormalSpeed(0);
    const Collider& beam = *Put("LaserDown", 5, 9.5f).GetInChildren<Collider>();
    Frames();
    // With nothing beneath it the beam sinks one unit into the ground. The crate put in next at
    // height 3.5 cuts it off at 4.
    EXPECT_NEAR(beam.Bounds().min.y, ground - 1, 0.01f);
    Put("Crate", 5, 3.5f);
    Frames();
    EXPECT_NEAR(beam.Bounds().min.y, ground + 4, 0.01f);

    Hero().Giantize(true);
    SceneObject& laser = Put("LaserDown", 0, 9.5f);
    const Collider& overhead = *laser.GetInChildren<Collider>();
    Frames();
    EXPECT_GT(overhead.Bounds().min.y, ground + 1);
    // Its glow runs the whole length of the beam.
    EXPECT_NEAR(laser.Find("Beam/Emitter/Quarter/Glow")->WorldScale().y, overhead.Bounds().Size().y, 0.01f);
    // A dashing giant no longer stops the beam, which reaches one unit below the ground again. The
    // assertion on the dash keeps a dash that never began from looking like a fault of the beam.
    Hero().SetNormalSpeed(8);
    Hero().Dash();
    Frames();
    ASSERT_TRUE(Hero().IsDashing());
    const Collider& dashedThrough = *Put("LaserDown", 0, 9.5f).GetInChildren<Collider>();
    Frames();
    EXPECT_NEAR(dashedThrough.Bounds().min.y, ground - 1, 0.01f);
}

TEST_F(LaserTest, AMissileFliesThroughIt) {
    Hero().SetNormalSpeed(0);
    const auto lasers = Record(MsgType::CrashLaser);
    const Collider& beam = *Put("Laser", 6).GetInChildren<Collider>();
    // It starts three units beyond the laser and flies towards the hero, so it has to cross the
    // beam.
    Launch("Bullet", 9, 3);
    Seconds(1);
    EXPECT_TRUE(beam.IsEnabled());
    EXPECT_TRUE(lasers->empty());
}

TEST_F(LaserTest, GoesOutOnceAndOnlyInSightAndIsLitAgainByItsPool) {
    SceneObject& near = Put("Laser", 10);
    const Collider& far = *Put("Laser", 28).GetInChildren<Collider>();
    const Collider& beam = *near.GetInChildren<Collider>();
    Frames();
    Level().TileEvent(ETileEvent::ClearBullet);
    EXPECT_TRUE(beam.IsEnabled());
    // The wave is sent twice in a row. The sound count of one shows that a beam already going out
    // does not start to go out again.
    for (int times = 0; times < 2; ++times) Level().TileEvent(ETileEvent::MidasTouch);
    Seconds(0.5f);
    EXPECT_FALSE(beam.IsEnabled());
    EXPECT_TRUE(far.IsEnabled());
    EXPECT_EQ(App().Use<Mixer>().TimesStarted("laseroff"), 1);
    EXPECT_EQ(near.Find("Beam/Emitter")->LocalScale().x, 0);

    // The checks below read the old references, so they rely on the pool handing the same laser
    // out again. They fail if its collider or the scale of its emitter is not restored.
    Despawn(near);
    Put("Laser", 10);
    EXPECT_TRUE(beam.IsEnabled());
    EXPECT_EQ(near.Find("Beam/Emitter")->LocalScale().x, 1);
}

TEST_F(DrumTest, FliesAccordingToWhatTheHeroWasDoing) {
    const auto launched = [](float ahead) { return VelocityOf(Launch<ExplosiveController>("FlyingDrum", ahead, 5)); };
    // The throw from a hero who is merely running is the baseline for the drums that his dash does
    // not reach.
    const Vec2 toppled = launched(1);
    Hero().FloatStart();
    EXPECT_EQ(launched(1), Vec2(12, 8));
    Hero().FloatStop();
    Hero().Dash();
    EXPECT_EQ(launched(1), Vec2(32, 4));
    EXPECT_EQ(launched(6), toppled);
    // The dash counts only for a drum within this reach. Testing 0.2 to either side pins the limit
    // without depending on the configured value.
    const float reach = Hero().config->raycastExtra + 2;
    EXPECT_EQ(launched(reach - 0.2f), Vec2(32, 4));
    EXPECT_EQ(launched(reach + 0.2f), toppled);
    FinishDash();
    Seconds(1);

    // A burst throws it farther, and power-up mode farther still.
    Data().level = 2;
    Put("Crate", 1.7f);
    Hero().Dash();
    // Without a burst the dash would throw at the plain 32, so the test stops here. A burst gives
    // 32 * 1.4 = 44.8 and power-up mode 32 * 1.6 = 51.2.
    ASSERT_TRUE(Hero().IsBurst());
    EXPECT_NEAR(launched(1).x, 32 * 1.4f, 0.01f);
    FinishDash();
    Hero().GetPowerup(5);
    EXPECT_NEAR(launched(1).x, 32 * 1.6f, 0.01f);
}

TEST_F(DrumTest, OneThatFliesOffTheScreenExplodesThere) {
    const int& explosions = Count(MsgType::Explode);
    const SceneObject& drum =
        Launch<ExplosiveController>("FlyingDrum", View().GetScreenRight() - HeroX() - 1, 5).Object();
    // The wait also ends once the drum is half a unit past the edge, so one that leaves without
    // exploding fails the count below.
    RunUntil([&] { return explosions == 1 || drum.Position().x > View().GetScreenRight() + 0.5f; }, 1);
    EXPECT_EQ(explosions, 1);
}

TEST_F(DrumTest, TwoSetEachOtherOffOnceAndCountWhatTheyShareOnce) {
    const int& explosions = Count(MsgType::Explode);
    const auto lasers = Record(MsgType::CrashLaser), robots = Record(MsgType::CrashRobot);
    auto& first = Launch<ExplosiveController>("FlyingDrum", 8, 2);
    Launch<ExplosiveController>("FlyingDrum", 9, 2);
    Put("Laser", 11);
    Put("Robot", 10);
    Frames();
    // Only the first is set off by hand. No frame passes before the checks, so the second must go
    // off within this same call, and the laser and the robot must each be reported once although
    // two drums explode near them.
    first.Explode();
    EXPECT_EQ(explosions, 2);
    EXPECT_EQ(*lasers, Reasons{TNTExplode});
    EXPECT_EQ(*robots, Reasons{TNTExplode});
}

TEST_F(DrumTest, FallsWhenItsCrateIsGone) {
    Hero().SetNormalSpeed(0);
    const int& explosions = Count(MsgType::Explode);
    auto& crate = Put("Crate", 8).Need<DestructibleTile>();
    const auto& drum = Put("Drum", 8, 1.5f).Need<DestructibleTile>();
    Seconds(0.5f);
    crate.Destruct();
    Frames(5);
    EXPECT_FALSE(drum.isDestructed);
    RunUntil([&] { return drum.isDestructed; }, 1);
    // It drops where it stood rather than flying off as if kicked.
    const std::vector<ExplosiveController*> falling = TheWorld().FindAll<ExplosiveController>();
    ASSERT_EQ(falling.size(), 1u);
    EXPECT_EQ(VelocityOf(*falling.front()).x, 0);
    EXPECT_LT(VelocityOf(*falling.front()).y, 0);
    RunUntil([&] { return explosions == 1; }, 1);
    EXPECT_EQ(drum.reason, Falldown);
}
