/*
 * Checks when robots hurt the hero, how blasts, dashes and missiles knock them, and how they come
 * back from their pool. The tests place a robot ahead, then either let the hero meet it or call
 * its Bump methods directly, and read velocities, messages and the level's list of enemies. Where
 * one test goes through several cases, their order matters, because recorders and the hero's state
 * carry over from one to the next.
 */
#include "actors/hazards/EnemyController.h"
#include "actors/hazards/HazardTest.h"
#include "engine/audio/Mixer.h"

using enum EDestructReason;

class RobotTest : public HazardTest {
protected:
    // Returns the controller found within the tile and not the tile itself. A test that has to
    // despawn the whole robot needs the tile, from Put or as the parent.
    static EnemyController& PutRobot(std::string_view name, float ahead, float height = 0.5f) {
        return *Put(name, ahead, height).GetInChildren<EnemyController>();
    }
};

TEST_F(RobotTest, HurtsOnceAndOnlyFromTheFront) {
    const auto hurts = Record(MsgType::PlayerHurt);
    // At 0.2 ahead the hero already overlaps the robot and is past its front, so it must not hurt
    // him. The one at 6 is met head on and does so once.
    PutRobot("Robot", 0.2f);
    Seconds(1);
    EXPECT_TRUE(hurts->empty());
    PutRobot("Robot", 6);
    Seconds(3);
    EXPECT_EQ(*hurts, std::vector<std::string>{"Robot"});
    EXPECT_NEAR(Energy().Curr(), 650, 1);
}

TEST_F(RobotTest, AnAttackerHurtsAHeroThatMeetsItsFrontButNotOneAboveOrPastIt) {
    Hero().SetNormalSpeed(0);
    const auto hurts = Record(MsgType::PlayerHurt);
    // Where the hero's right edge and feet come to, from the robot's centre and the top of its shape.
    for (const auto& [edge, feet, hurt] :
         {std::tuple{0.1f, -1.0f, false}, {-0.1f, -0.3f, false}, {-0.1f, -1.0f, true}}) {
        SceneObject& tile = Put("Robot", 3);
        const EnemyController& robot = *tile.GetInChildren<EnemyController>();
        Seconds(1);
        const Vec2 at = robot.Object().Position(), top{0, robot.col->Bounds().max.y};
        // Moves the hero by the difference between where his right edge and feet should be and
        // where they are now.
        Hero().Object().Translate(Vec2(at.x + edge - Hero().Bounds().max.x, top.y + feet - Feet()));
        Frames(2);
        EXPECT_EQ(hurts->size(), hurt ? 1u : 0u) << edge << feet;
        Despawn(tile);
        // Stepping back keeps the hero from standing where the next robot is put.
        Hero().Object().Translate({-4, 0});
        Frames(2);
    }
}

TEST_F(RobotTest, ABlastKnocksOnceAndThenOnlyPushes) {
    const auto crashes = Record(MsgType::CrashRobot);
    EnemyController& robot = PutRobot("RobotFly", 8, 4);
    const Vec2 at = robot.Object().Position();
    // A blast at the robot's very centre gives no direction to throw it in, so it does not count
    // as a knock.
    robot.BumpExplode(at, TNTExplode);
    EXPECT_FALSE(robot.IsBumped());
    // From the lower right it is thrown to the left and up, and this first knock is the one that
    // is reported.
    robot.BumpExplode(at + Vec2(1, -1), TNTExplode);
    EXPECT_EQ(VelocityOf(robot), Vec2(-15.3f, 23));
    // The second blast comes from the left and turns the speed from -15.3 to at least 27, but
    // neither it nor the bump after it adds a report.
    robot.BumpExplode(at - Vec2(1, 0), Burst);
    robot.Bump({0, 0}, Dash);
    EXPECT_GE(VelocityOf(robot).x, 27);
    EXPECT_EQ(*crashes, Reasons{TNTExplode});

    // Only a blast from below lifts it more than it shoves it.
    EnemyController& level = PutRobot("RobotFly", 8, 4);
    level.BumpExplode(level.Object().Position() - Vec2(1, 0), TNTExplode);
    EXPECT_EQ(VelocityOf(level), Vec2(25.2f, 14.4f));
}

TEST_F(RobotTest, ACrashFromBelowThrowsItUpAndTheHeroBackUnlessPoweredUp) {
    // The powered case comes last, since the power-up could otherwise still be on in a later case
    // and prevent the backlash expected there.
    for (const auto& [rising, powered] : {std::pair{false, false}, {true, false}, {false, true}}) {
        if (rising) Hero().FloatStart();
        if (powered) Hero().GetPowerup(5);
        EnemyController& robot = PutRobot("Robot", 6);
        robot.HitDashingPlayer(Hero());
        const Vec2 velocity = VelocityOf(robot);
        // The direction is compared and not the speed: about 0.43 up for each unit ahead from a
        // level hero, and 1.5 from a rising one.
        EXPECT_NEAR(velocity.y / velocity.x, rising ? 1.5f : 0.3f / 0.7f, 0.01f) << rising << powered;
        EXPECT_EQ(Hero().IsBacklashing(), !powered) << rising << powered;
        Hero().FloatStop();
        RunUntil([] { return !Hero().IsBacklashing(); });
    }
}

TEST_F(RobotTest, KnockedItTakesCoinsAndBreaksCratesAndIsGoneInTwoSeconds) {
    const auto breaks = Record(MsgType::DestructTile);
    EnemyController& robot = PutRobot("Robot", 5, 4);
    Put("Pickup1", 7, 4);
    Put("Crate", 11, 3.8f);
    robot.Bump({30, 2}, Dash);
    // The crate is six units away, which takes 0.2 seconds at a speed of 30, and the coin lies on
    // the way.
    Seconds(0.4f);
    EXPECT_EQ(*breaks, Reasons{BumpedEnemy});
    EXPECT_GE(Hero().Coins(), 1);
    Seconds(1.5f);
    // The two checks enclose the limit: still listed 1.9 seconds after the knock and gone at 2.1.
    EXPECT_FALSE(Level().enemyList.empty());
    Seconds(0.2f);
    EXPECT_TRUE(Level().enemyList.empty());
}

TEST_F(RobotTest, AKnockedOneBouncesTwiceAtMostAndNeverOutOfTheSky) {
    EnemyController& beyond = PutRobot("RobotFly", 8, 4);
    beyond.Bump({40, 0}, Dash);
    beyond.Object().SetPosition({View().GetScreenRight() + 2, 0});
    Frames(6);
    EXPECT_EQ(App().Use<Mixer>().TimesStarted("robotstomp"), 2);
    // Each bounce turns the robot round and keeps between 0.35 and 0.5 of its speed. After two of
    // them 40 has become something between 4.9 and 10, now to the left.
    EXPECT_GE(VelocityOf(beyond).x, -40 * 0.5f * 0.5f);
    EXPECT_LE(VelocityOf(beyond).x, -40 * 0.35f * 0.35f);

    // Out of the top it falls back; out of the bottom it is thrown up at least as fast as from a floor.
    for (const auto& [height, velocity, rising] :
         {std::tuple{Level().spawnMaxY - 0.5f, Vec2(10, 20), false}, {Level().spawnMinY - 1, Vec2(10, -5), true}}) {
        EnemyController& robot = PutRobot("RobotFly", 8, 4);
        robot.Bump({0, 0}, Dash);
        Seconds(0.3f);
        robot.Object().SetPosition({HeroX() + 8, height});
        robot.Object().Need<Body>().SetVelocity(velocity);
        Frames();
        // One bounce leaves 3.5 to 5 of the sideways 10, and the tolerance around 4.25 covers that
        // range.
        EXPECT_NEAR(VelocityOf(robot).x, 4.25f, 0.8f) << height;
        if (rising)
            EXPECT_GT(VelocityOf(robot).y, 15) << height;
        else
            EXPECT_LE(VelocityOf(robot).y, 0) << height;
    }
}

TEST_F(RobotTest, ComesBackFromThePoolWithItsShieldInPlace) {
    EnemyController& robot = PutRobot("RobotGuard", 8);
    SceneObject& tile = *robot.Object().Parent();
    SceneObject& shield = robot.shieldLeft->Object();
    // The place is kept relative to the tile, because the robot is put at another spot in the
    // world the second time.
    const Vec2 place = shield.Position() - tile.Position();
    const int& crashes = Count(MsgType::Crash);
    robot.Bump({20, 15}, Burst);
    EXPECT_EQ(crashes, 1);
    EXPECT_FALSE(robot.shieldLeft->IsEnabled());
    // The tile has to be back in its pool before the next one is asked for, or a different robot
    // would be handed out.
    RunUntil([&] { return !tile.IsActive(); });

    // The checks below mean something only if this is the same robot, because a new one would have
    // its shield in place anyway.
    ASSERT_EQ(&PutRobot("RobotGuard", 8), &robot);
    Frames(5);
    EXPECT_FALSE(robot.IsBumped());
    EXPECT_TRUE(robot.shieldLeft->IsEnabled());
    EXPECT_LT(glm::distance(shield.Position() - tile.Position(), place), 0.001f);
    EXPECT_LT(glm::distance(robot.Object().Position(), tile.Position()), 0.05f);
    EXPECT_EQ(shield.WorldScale(), Vec2(1, 1));
}

TEST_F(RobotTest, AFlyerKeepsToItsRangeUnlessItCharges) {
    Hero().SetNormalSpeed(0);
    const SceneObject& hoverer = PutRobot("RobotFly", 12, 5).Object();
    const SceneObject& charger = PutRobot("RobotFlyAcross", 8, 8).Object();
    float lowest = 0, highest = 0;
    // The frames are enough for the hoverer to reach both ends of its range, and its extremes are
    // gathered on the way since the end position alone would not show them.
    for (int frame = 0; frame < 270; ++frame, Frames()) {
        lowest = std::min(lowest, hoverer.Position().y);
        highest = std::max(highest, hoverer.Position().y);
    }
    EXPECT_NEAR(lowest, -2, 0.001f);
    EXPECT_NEAR(highest, 2, 0.001f);
    // The hero stands still, so coming from 8 to within 2 of him is the charger's own doing.
    EXPECT_LT(charger.Position().x, HeroX() + 2);
}

TEST_F(RobotTest, AMissileKnocksItAndAWaveRemovesItSilently) {
    const auto crashes = Record(MsgType::CrashRobot);
    PutRobot("Robot", 12);
    // It starts just behind the robot and flies into its back.
    Launch("CurveBullet", 13.2f);
    RunUntil([&] { return !crashes->empty(); }, 1);
    const EnemyController& other = PutRobot("RobotFly", 8, 6);
    const EnemyController& unseen = PutRobot("Robot", 28);
    Level().TileEvent(ETileEvent::MidasTouch);
    Seconds(0.5f);
    EXPECT_FALSE(other.Object().IsActive());
    EXPECT_TRUE(unseen.Object().IsActive());
    // The single entry is the missile's. The wave removed the robot in sight without reporting a
    // crash and left the one beyond the screen alone.
    EXPECT_EQ(*crashes, Reasons{CurveBullet});
}

TEST_F(RobotTest, ItsShieldHurtsAStraightDashInTheGuardsName) {
    const auto hurts = Record(MsgType::PlayerHurt);
    PutRobot("RobotGuard", 4);
    // The hero dashes along the ground without rising, so he runs straight into the shield. The
    // hurt must carry the guard's name and come once.
    Hero().Dash();
    Seconds(1);
    EXPECT_EQ(*hurts, std::vector<std::string>{"RobotGuard"});
}
