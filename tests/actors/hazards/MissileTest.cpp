/*
 * Checks how missiles fly, how they are knocked and reported, and how markers turn into missiles.
 * The flight tests launch missiles at a distance from the hero and then follow them through their
 * velocity, their messages or the level's list of bullets. The marker tests call a BulletSpawn
 * directly and look up the resulting markers in the world. Tests that go through several cases
 * take away what one case left behind, so that it does not count in the next.
 */
#include "actors/hazards/BulletSpawn.h"
#include "actors/hazards/HazardTest.h"
#include "actors/hazards/UIBulletWarning.h"
#include "core/configs/LevelConfig.h"

using enum EDestructReason;

class MissileTest : public HazardTest {
protected:
    // Each call puts in another zone, far ahead of the hero, so the tests trigger it themselves
    // instead of waiting for him to get there.
    static BulletSpawn& Spawner(float height = 5) { return Put("MissileZone", 200, height).Need<BulletSpawn>(); }
    static std::vector<UIBulletWarning*> Warnings() { return TheWorld().FindAll<UIBulletWarning>(); }
    /// From the bottom up; each at the edge where missiles come from.
    static std::vector<float> HeightsOfWarnings() {
        std::vector<float> heights;
        for (const UIBulletWarning* warning : Warnings()) {
            heights.push_back(warning->Object().Position().y);
            // A marker that is out of place fails the calling test from here but does not stop it,
            // so the heights are still returned.
            EXPECT_NEAR(warning->Object().Position().x, View().GetBulletSpawnX(false), 0.001f);
        }
        std::ranges::sort(heights);
        return heights;
    }
    static void ClearWarnings() {
        // Warnings returns a list of its own, so despawning the markers does not disturb this
        // loop.
        for (UIBulletWarning* warning : Warnings()) Despawn(warning->Object());
    }
    // Call it only while the list holds a missile, because the first entry is dereferenced without
    // a look at the size.
    static BulletController& OldestMissile() { return static_cast<BulletController&>(**Level().bulletList.begin()); }
};

TEST_F(MissileTest, EachIsReportedOnceAsDodgedOrNot) {
    const auto dodges = Record(MsgType::DodgeMissile);
    Launch("Bullet", 6);
    Launch("Bullet", 6, 6);
    RunUntil([] { return Level().bulletList.empty(); });
    // The low missile meets the hero and reports false. The one at height 6 passes over him and
    // reports true. Exactly two entries mean that neither reported twice.
    EXPECT_EQ(*dodges, (std::vector{false, true}));
    EXPECT_NEAR(Energy().Curr(), 700, 1);
}

TEST_F(MissileTest, ItHasTwiceTheRoomBeyondTheSideThatItComesFrom) {
    Hero().SetNormalSpeed(0);
    // Sixteen units beyond an edge lies inside the room on the side a missile comes from and
    // outside the room on the other. A Bullet therefore stays on the right and goes on the left,
    // and a Bullet_R the other way round.
    const float left = View().GetScreenLeft() - 16 - HeroX(), right = View().GetScreenRight() + 16 - HeroX();
    for (const auto& [name, ahead, stays] : {std::tuple{"Bullet", right, true},
                                             {"Bullet", left, false},
                                             {"Bullet_R", left, true},
                                             {"Bullet_R", right, false}}) {
        BulletController& missile = Launch(name, ahead, 5);
        Frames();
        EXPECT_EQ(missile.Object().IsActive(), stays) << name << " " << ahead;
        // One that stays is taken away by hand, so that it does not fly on into the next case.
        if (stays) missile.Despawn();
    }
}

TEST_F(MissileTest, ClearingTakesAllAwaySilentlyAndAWaveExplodesThoseInSight) {
    const int& explosions = Count(MsgType::Explode);
    const auto dodges = Record(MsgType::DodgeMissile);
    const BulletController& seen = Launch("Bullet", 6, 5);
    const BulletController& unseen = Launch("Bullet", View().GetScreenRight() + 3 - HeroX(), 5);
    // The wave explodes only the missile in sight and spares the one three units past the edge.
    // Clearing then takes that one too, and the explosion count stays at one.
    Level().TileEvent(ETileEvent::MidasTouch);
    EXPECT_EQ(explosions, 1);
    EXPECT_FALSE(seen.Object().IsActive());
    EXPECT_TRUE(unseen.Object().IsActive());
    Level().TileEvent(ETileEvent::ClearBullet);
    EXPECT_TRUE(Level().bulletList.empty());
    EXPECT_EQ(explosions, 1);
    EXPECT_TRUE(dodges->empty());
}

TEST_F(MissileTest, AKnockedOneExplodesOnlyWellBelowTheLowestLane) {
    for (const auto& [depth, explodes] : {std::pair{0.7f, false}, {1.2f, true}}) {
        BulletController& missile = Launch("Bullet", 6, 5);
        // A bump without any speed makes the missile count as knocked but does not throw it
        // anywhere, so its height is decided by the next line alone.
        missile.Bump({0, 0}, 1);
        // The limit lies between the two depths: 0.7 below the lowest lane the missile lives on,
        // and 1.2 below it is gone after one frame.
        missile.Object().SetPosition({missile.Object().Position().x, Level().spawnMinY - depth});
        Frames();
        EXPECT_NE(missile.Object().IsActive(), explodes) << depth;
        if (!explodes) missile.Despawn();
    }
}

TEST_F(MissileTest, ItFliesSlowerOnANarrowScreenAndFasterOnAWideOneWithinLimits) {
    const auto travel = [this](Vec2 screen) {
        // The window size is set before the restart, so that the new run begins with it. The
        // result is the distance flown towards the hero in one second.
        options.application.windowSize = screen;
        Restart();
        RunInTheOpen();
        const SceneObject& missile = Launch("Bullet", 12, 5).Object();
        const float start = missile.Position().x;
        Seconds(1);
        return start - missile.Position().x;
    };
    const float wide = travel({1280, 720});
    EXPECT_GT(wide, 5);
    // The shares follow the screen's aspect compared with 16:9. 1440x720 gives 2 / 1.778 = 1.125.
    // 1024x768 would give 0.75 but is held at 0.8125, and 2560x1080 would give 1.33 but is held at
    // 1.2.
    for (const auto& [screen, share] :
         {std::pair{Vec2(1024, 768), 0.8125f}, {Vec2(1440, 720), 1.125f}, {Vec2(2560, 1080), 1.2f}})
        EXPECT_NEAR(travel(screen) / wide, share, 0.01f) << screen.x << "x" << screen.y;
}

TEST_F(MissileTest, ADashSendsOneIntoTheNextInOneChainAndAllExplode) {
    const auto crashes = Record(MsgType::CrashMissile);
    const int &chains = Count(MsgType::ChainCrashMissile), &explosions = Count(MsgType::Explode);
    BulletController& first = Launch("Bullet", 5);
    Launch("Bullet", 12);
    Launch("Bullet", 18);
    Hero().Dash();
    RunUntil([] { return Level().bulletList.empty(); });
    // By now the list is empty. Exploding the first once more must add nothing, so the total stays
    // at one explosion for each missile.
    first.Explode();
    // The dash itself hits only the first missile; the others are counted as a chain and not as
    // further crashes.
    EXPECT_EQ(*crashes, Reasons{Dash});
    // The one that the first knocked takes the third along in the same chain.
    EXPECT_EQ(chains, 1);
    EXPECT_EQ(explosions, 3);

    // A missile launched after the knocks must start with its hull upright and at full size,
    // whatever the tumbling did to those before it.
    const SceneObject& hull = *Launch("Bullet", 12).Object().Find("Hull");
    EXPECT_EQ(hull.LocalAngle(), 0);
    EXPECT_EQ(hull.LocalScale(), Vec2(1, 1));
}

TEST_F(MissileTest, ACrashKnocksItAtLeastAtItsLeastSpeedAndUpwardFromARisingHero) {
    // A standing hero still knocks at 30. At a speed of 20 the knock is 40, and a rising hero
    // turns part of it upward, giving 36 ahead and 12 up.
    for (const auto& [speed, rising, knock] :
         {std::tuple{0.0f, false, Vec2(30, 0)}, {20.0f, false, Vec2(40, 0)}, {20.0f, true, Vec2(36, 12)}}) {
        Hero().SetNormalSpeed(speed);
        if (rising) Hero().FloatStart();
        // The speed is read before a frame passes, so it depends on what the hero is doing at this
        // moment.
        const Vec2 velocity = Launch("Bullet", 12, 5).GetBumpSpeed();
        EXPECT_NEAR(velocity.x, knock.x, 0.01f) << speed << rising;
        EXPECT_NEAR(velocity.y, knock.y, 0.01f) << speed << rising;
        if (rising) Hero().FloatStop();
    }
}

TEST_F(MissileTest, OneMetAsADashEndsNeitherHurtsNorIsKnocked) {
    const int& hurts = Count(MsgType::PlayerHurt);
    Hero().Dash();
    FinishDash();
    // The rule holds only for the short time in which a dash comes to a stop, so the test is
    // pointless unless the hero is in it.
    ASSERT_TRUE(Hero().IsDashStopping());
    // At 0.3 ahead the missile is practically upon the hero, and two frames are enough for them to
    // meet.
    const BulletController& missile = Launch("Bullet", 0.3f);
    Frames(2);
    EXPECT_EQ(hurts, 0);
    EXPECT_FALSE(missile.IsDone());
}

TEST_F(MissileTest, AKnockedOneBreaksWhatItMeetsAsAKnockedMissileOfItsKind) {
    for (const auto& [name, reason] : {std::pair{"Bullet", BumpedBullet}, {"CurveBullet", CurveBumpedBullet}}) {
        // A new recorder for each kind makes the first entry belong to this round's crate.
        const auto breaks = Record(MsgType::DestructTile);
        Put("Crate", 8, 3);
        Launch(name, 4, 3).Bump({30, 0}, 1);
        // At 30 units a second it covers 9 in this time, well over the 4 between it and the crate.
        Seconds(0.3f);
        ASSERT_FALSE(breaks->empty()) << name;
        EXPECT_EQ(breaks->front(), reason) << name;
    }
}

TEST_F(MissileTest, AnExplosionReachesNothingBeyondTheScreen) {
    const auto breaks = Record(MsgType::DestructTile);
    // Launch and Put take distances ahead of the hero, so the screen's edge is converted to one.
    // The crates stand one unit to either side of it, and the missile goes off above the inner
    // one.
    const float edge = View().GetScreenRight() - HeroX();
    Put("Crate", edge - 1, 3);
    Put("Crate", edge + 1, 3);
    BulletController& missile = Launch("CurveBullet", edge - 1, 5);
    missile.Bump({30, 0}, 1);
    missile.Explode();
    // Waiting before the check also catches a crate that would break some time after the
    // explosion.
    Seconds(0.6f);
    EXPECT_EQ(*breaks, Reasons{CurveBulletExplode});
}

TEST_F(MissileTest, ACurvedOneWeavesToTheSideThatItsMarkerShows) {
    Hero().SetNormalSpeed(0);
    const SceneObject& up = Launch("CurveBullet", 14, 5).Object();
    const SceneObject& down = Launch("CurveBulletDown", 14, 5).Object();
    // Half way through the swing the two are about 2.5 above and below the middle. After the same
    // time again the first is back near it.
    Seconds(0.75f);
    EXPECT_NEAR(up.Position().y, 2.5f, 0.4f);
    EXPECT_NEAR(down.Position().y, -2.5f, 0.4f);
    Seconds(0.75f);
    EXPECT_NEAR(up.Position().y, 0, 0.5f);
}

TEST_F(MissileTest, ACurvedOneThrownPastItsLimitTurnsThereAtOnce) {
    BulletController& missile = Launch("CurveBullet", 14, 5);
    // The missile gets a frame under its own steering before its velocity is overwritten.
    Frames();
    // Left alone, this speed would carry it three units down in the tenth of a second that
    // follows. Staying within 7 shows that the steering took over at once.
    missile.Object().Need<Body>().SetVelocity({-5, -30});
    Seconds(0.1f);
    EXPECT_LE(std::abs(VelocityOf(missile).y), 7);
}

TEST_F(MissileTest, AReverseOneKeepsUpWithADash) {
    const BulletController& missile = Launch("Bullet_R", -3, 5);
    Hero().Dash();
    Frames(4);
    // With at least the dash's speed after four frames, a missile from behind is not left behind
    // by a dash.
    EXPECT_GE(VelocityOf(missile).x, Hero().DashSpeed());
}

TEST_F(MissileTest, AColumnAimedNearTheGroundStandsOnItAndOneNearTheTopHangsFromIt) {
    Spawner().AimMultiShoot(3);
    // Only the first marker is there at once. The others follow one by one, which is why the
    // heights are read after a wait.
    EXPECT_EQ(Warnings().size(), 1u);
    Seconds(0.9f);
    std::vector<float> heights = HeightsOfWarnings();
    ASSERT_EQ(heights.size(), 3u);
    // The hero is near the ground, so the column is not centred on him: its lowest marker stands
    // in the lowest lane and the rest rise from there in equal steps.
    EXPECT_NEAR(heights[0], Level().spawnMinY, 0.001f);
    EXPECT_NEAR(heights[2] - heights[1], heights[1] - heights[0], 0.001f);
    ClearWarnings();

    // With the hero high up the column is moved the other way. Its top marker is in the highest
    // lane and its lowest stays clear of the bottom one.
    LiftTo(9);
    Spawner().AimMultiShoot(4);
    Seconds(1.3f);
    heights = HeightsOfWarnings();
    ASSERT_EQ(heights.size(), 4u);
    EXPECT_NEAR(heights[3], Level().spawnMaxY, 0.001f);
    EXPECT_GT(heights[0], Level().spawnMinY);
}

TEST_F(MissileTest, AimedAtTheHeroOnlyStraightOnesComeBeforeLevelFiveAndCloseToItsHeight) {
    for (const int level : {4, 5}) {
        Data().level = level;
        // The kind is drawn at random. Twenty draws make it very likely that level 5 shows a
        // curved one, while at level 4 a single one fails the test.
        for (int times = 0; times < 20; ++times) Spawner().AimShootRand();
        int curved = 0;
        for (const UIBulletWarning* warning : Warnings()) {
            // The kind is told from the name of the marker's object. Curved ones are counted and
            // skip the check of the height.
            if (warning->Object().name != "BulletWarning") {
                ++curved;
                continue;
            }
            EXPECT_LE(std::abs(warning->Object().Position().y - Hero().Position().y), 0.7f);
        }
        EXPECT_EQ(curved > 0, level > 4) << level;
        ClearWarnings();
    }
}

TEST_F(MissileTest, ARandomRunOfCurvedOnesIsThreeOrFourScatteredAroundTheHero) {
    std::set<std::size_t> counts;
    std::vector<float> heights;
    // One run shows only one count, so the draw is repeated. The set must end up holding both 3
    // and 4 and nothing else.
    for (int times = 0; times < 12; ++times) {
        Spawner().AimMultiRandShootCurve();
        Seconds(1.2f);
        counts.insert(Warnings().size());
        for (const float height : HeightsOfWarnings()) heights.push_back(height - Hero().Position().y);
        ClearWarnings();
    }
    EXPECT_EQ(counts, (std::set<std::size_t>{3, 4}));
    std::ranges::sort(heights);
    EXPECT_GE(heights.front(), -2);
    EXPECT_LE(heights.back(), 2);
    // Staying within two units would also hold for markers all at one height, so the spread is
    // checked as well.
    EXPECT_GT(heights.back() - heights.front(), 1.5f);
}

TEST_F(MissileTest, ALateMarkerComesFromTheFrontHoweverFarTheCameraHasGone) {
    // At this speed the hero covers about twenty units while the markers are still appearing, so
    // one placed by the camera's earlier position would end up behind it.
    Hero().SetNormalSpeed(40);
    Spawner().WarningMultiShoot();
    Seconds(0.5f);
    ASSERT_EQ(Warnings().size(), 3u);
    EXPECT_EQ(HeightsOfWarnings(), (std::vector<float>{0, 1.5f, 3}));
    for (const UIBulletWarning* warning : Warnings())
        EXPECT_GT(warning->Object().Position().x, View().Object().Position().x);
}

TEST_F(MissileTest, AMarkerWarnsForTheLevelsTimeOrElseItsOwnAndOneAtTheCameraWarnsOfTheFront) {
    auto& level = const_cast<LevelConfig&>(Level().Config());  // This application's own copy.
    // This marker's own time is one and a half seconds.
    for (const auto& [levelTime, warning] : {std::pair{0.0f, 1.5f}, {1.0f, 1.0f}}) {
        // A time of zero leaves the marker to its own 1.5 seconds, while 1.0 replaces it. The
        // value has to be set before the marker is spawned.
        level.bulletSpawnTime = levelTime;
        Pool::Named("FloatUI").Spawn(Template::Named("BulletWarning"), Vec2(View().Object().Position().x, ground + 2));
        const float start = Time::Now();
        RunUntil([] { return !Level().bulletList.empty(); }, 3);
        EXPECT_NEAR(Time::Now() - start, warning, 0.05f) << levelTime;
        EXPECT_FALSE(OldestMissile().IsReverse()) << levelTime;
        // The next round waits for the list to fill, and with this missile still in it that wait
        // would end at once.
        Level().TileEvent(ETileEvent::ClearBullet);
    }
}

TEST_F(MissileTest, AHintFollowsTheHeroOnlyWithinTheLevelsHeights) {
    // The lowest lane is raised above the running hero, and the assertion below makes sure that he
    // really is under it. The hint starts at 2 and must come down to 0 and no farther.
    Level().spawnMinY = 0;
    const SceneObject& hint = Pool::Named("FloatUI").Spawn(Template::Named("BulletHint"), Vec2(HeroX() + 10, 2));
    Seconds(1.5f);
    ASSERT_LT(Hero().Position().y, 0);
    EXPECT_NEAR(hint.Position().y, 0, 0.001f);
}

TEST_F(MissileTest, WaitingMarkersFollowTheHeroAndGoOffOldestFirst) {
    Spawner().ShootNL_R();
    Spawner().ShootCurveNL();
    Seconds(3);
    EXPECT_TRUE(Level().bulletList.empty());
    // Waiting alone releases nothing. One broadcast lets a single missile go, and since it is a
    // reverse one it belongs to the marker that was called for first.
    MsgType::ShootEvent.Broadcast();
    ASSERT_EQ(Level().bulletList.size(), 1u);
    EXPECT_TRUE(OldestMissile().IsReverse());
    // It starts one unit beyond the left edge at the hero's present height, so the marker has
    // followed him during the wait.
    EXPECT_LT(glm::distance(OldestMissile().Object().Position(), Vec2(View().GetScreenLeft() - 1, Hero().Position().y)),
              0.01f);
    EXPECT_EQ(Warnings().size(), 1u);
}

TEST_F(MissileTest, OneUnderTheHerosFeetIsNoGround) {
    const BulletController& missile = Launch("Bullet", 0.5f, 3);
    // This puts the hero's feet 0.02 above the missile. LiftTo takes a height above the ground, so
    // the ground is subtracted from the world height.
    LiftTo(missile.Object().Need<Collider>().Bounds().max.y + 0.02f - ground);
    bool grounded = false;
    for (int frame = 0; frame < 4; ++frame) {
        Frames();
        // Each frame is looked at, because a landing that lasts a single frame would be missed by
        // a check at the end.
        grounded = grounded || Hero().IsGrounded();
    }
    EXPECT_FALSE(grounded);
}
