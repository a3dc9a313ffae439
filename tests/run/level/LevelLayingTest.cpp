#include "actors/energy/EnergyController.h"
#include "actors/skills/PlayerSkillController.h"
#include "core/events/MsgType.h"
#include "core/rules/Constants.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"
#include "run/tiles/HeroPrize.h"
#include "run/tiles/TileController.h"
#include "support/TrialLevelTest.h"

using testing::ElementsAre;

namespace {

class LevelLayingTest : public TrialLevelTest {
protected:
    LevelLayingTest() {
        DefineChunks(R"(
- {name: t0100, interval: 3, length: 5, map: o}
- {name: t0101, interval: 3, nextInterval: 2, length: 5, map: o}
- {name: t0102, interval: 1, length: 5, map: o}
- {name: t0200, interval: 1, length: 5, map: o, hasPowerupTile: true}
- {name: t0300, interval: 1, length: 60, map: o}
- {name: t0500, interval: 1, length: 5, map: o}
- {name: t0900, interval: 1, length: 60, map: ........F}
- {name: u0000, interval: 4, length: 900, map: o}
- {name: u0100, interval: 4, length: 900, map: oz, signs: {z: {like: Crate, offset: [800, 0]}}}
- {name: v0000, interval: 2, length: 30, fakeTime: 10, map: o}
)");
    }
    static float RightEdge() { return SimpleCameraController::Instance().GetScreenRight(); }
    /// Fills the skill bar of a hero who is far enough on to have a skill, and uses it.
    PlayerSkillController& UseSkill() {
        PlayerSkillController& skill = PlayerSkillController::Instance();
        skill.SetCurrPower(skill.MaxPower());
        Frames();
        skill.UseSkill();
        return skill;
    }
};

TEST_F(LevelLayingTest, TheCurveIsLaidWithItsGapsAndRepeatsItsEnd) {
    StartLevel("{curveLevels: [102, 177, 100, 101], curveEndLoopNum: 2}");
    RunUntilLaid(5);
    EXPECT_THAT(Laid(), ElementsAre("t0102", "t0100", "t0101", "t0100", "t0101"));
    const auto& laid = Level().levelChunkList;
    EXPECT_EQ(laid[2].interval, 3);
    EXPECT_EQ(laid[3].interval, 2);
    EXPECT_FLOAT_EQ(laid[3].end, laid[2].end + 2 + 5);
    EXPECT_EQ(EnergyController::Instance().currlevel, 6);
}

TEST_F(LevelLayingTest, AnEmptyBucketIsSkippedAndACurveWithoutALoopEnds) {
    ExpectError("no available chunk, level 4");
    StartLevel("{curveLevels: [4, 5]}");
    Seconds(8);
    EXPECT_THAT(Laid(), ElementsAre("t0500"));
}

TEST_F(LevelLayingTest, TheGateUsesUpEntriesInTheStoryAndFillsThemInTheEndlessLevel) {
    StartLevel("{curveLevels: [2, 2, 2, 100]}");
    RunUntilLaid(2);
    EXPECT_THAT(Laid(), ElementsAre("t0200", "t0100"));

    StartLevel("{curveLevels: [2, 2, 2]}", MyDebug::endlessLevelIndex);
    RunUntilLaid(3);
    EXPECT_THAT(Laid(), testing::UnorderedElementsAre("t0200", "t0500", "t0500"));
}

TEST_F(LevelLayingTest, EachSpeedStepTakesFourSeconds) {
    // The second step comes with a chunk that the curve names, and so from its bucket.
    StartLevel("{curveLevels: [3, 500, 3, 5], speeds: [7.5, 9, 10.5], speedLevels: [3, 5]}");
    Seconds(2);
    EXPECT_NEAR(TheHero().NormalSpeed(), 8.25f, 0.02f);
    Seconds(2.1f);
    EXPECT_EQ(TheHero().NormalSpeed(), 9);
    RunUntilLaid(2);
    Level().CheckSpeedUpDone();
    EXPECT_EQ(TheHero().NormalSpeed(), 10.5f);
    RunUntilLaid(4);
    Seconds(1);
    EXPECT_EQ(TheHero().NormalSpeed(), 10.5f);
}

TEST_F(LevelLayingTest, TilesAppearOutOfSightAndCloseMovingLasersTogether) {
    RunChunk("{map: ..........z...z.....z....z......z, signs: {z: {name: LaserMoveDummy, like: Tile}}}");
    std::vector<float> leads, misplacements;
    TheWorld().Create("Watcher").Add<Behaviour>().Listen(MsgType::TileSpawned, [&](TileController& tile) {
        const float x = tile.Object().Position().x;
        const LevelChunk& laid = Level().levelChunkList.back();
        leads.push_back(x - RightEdge());
        misplacements.push_back(x - (laid.start + laid.interval + Level().currTilePos.x));
    });
    Seconds(6);
    const auto near = [](float lead) { return testing::FloatNear(lead, 0.2f); };
    EXPECT_THAT(leads, ElementsAre(near(4), near(8), near(4), near(9), near(4)));
    EXPECT_THAT(misplacements, testing::Each(testing::FloatNear(0, 0.01f)));
}

TEST_F(LevelLayingTest, APowerupInterruptsTheCurveWhichGoesOnAtTheScreensEdge) {
    StartLevel("{curveLevels: [101, 100]}");
    TheHero().GetPowerup();
    RunUntilLaid(3);
    EXPECT_THAT(Laid(), ElementsAre("t0101", "u0000", "t0100"));
    EXPECT_EQ(Level().levelChunkList[1].interval, 4);
    EXPECT_NEAR(Level().levelChunkList[2].start, RightEdge(), 1);
}

TEST_F(LevelLayingTest, WhatIsLeftOfAPowerupChunkNeverComesWhenThePowerupEnds) {
    StartLevel("{curveLevels: [101], powerupCurveLevels: [1]}");
    std::vector<std::string> spawned;
    TheWorld().Create("Watcher").Add<Behaviour>().Listen(
        MsgType::TileSpawned, [&](TileController& tile) { spawned.push_back(tile.Object().name); });
    TheHero().GetPowerup();
    RunUntilLaid(2);
    RunUntil([] { return !TheHero().IsPowerup(); });
    Seconds(1);
    EXPECT_THAT(Laid(), ElementsAre("t0101", "u0100"));
    EXPECT_THAT(spawned, testing::Not(testing::Contains(testing::HasSubstr("Crate"))));
}

TEST_F(LevelLayingTest, TheLevelWaitsForAStarUntilTheHeroIsFiveUnitsPastIt) {
    struct Star : HeroPrize {
        void HitPlayer(RunHero& /*player*/) override {}
    };
    StartLevel("{curveLevels: [100], curveEndLoopNum: 1}");
    RunUntilLaid(1);
    Star& star = TheWorld().Create("Star").Add<Star>();
    star.Object().SetPosition({HeroX() + 20, 0});
    Level().powerupController = star;
    const std::size_t waiting = Level().levelChunkList.size();
    RunUntil([&] { return Level().levelChunkList.size() > waiting; });
    EXPECT_NEAR(HeroX() - star.Object().Position().x, 5, 0.2f);
}

TEST_F(LevelLayingTest, AChunkBelongsToTheFirstPrefixThatBeginsItsName) {
    // The power-up prefix begins the names of the level's own chunks t0100 to t0102, which stay its own.
    StartLevel("{powerupChunkNamePrefix: t01, curveLevels: [101, 100]}");
    Seconds(3);
    EXPECT_THAT(Laid(), ElementsAre("t0101", "t0100"));
}

TEST_F(LevelLayingTest, AChunkBeyondTheLastBucketIsLeftOutAsAnError) {
    for (const char* chunk : {"t0300", "t0500", "t0900"}) ExpectError(fmt::format("invalid level {}", chunk));
    ExpectError("no available chunk, level 3");
    StartLevel("{chunkLevels: 3, curveLevels: [3, 100]}");
    Seconds(2);
    EXPECT_THAT(Laid(), ElementsAre("t0100"));
}

TEST_F(LevelLayingTest, ASkillLastsForItsChunkAndFakeTimeStaysOn) {
    Data().level = 20;
    StartLevel("{curveLevels: [101, 100]}");
    UseSkill();
    RunUntilLaid(3);
    EXPECT_THAT(Laid(), ElementsAre("t0101", "v0000", "t0100"));
    EXPECT_LT(HeroX(), Level().levelChunkList[1].end - 9.5f);
    EXPECT_TRUE(Level().hasFaketime);
}

TEST_F(LevelLayingTest, ASkillWithoutChunksOfItsOwnLeavesTheCurveGoingOn) {
    Data().level = 20;
    StartLevel("{skillChunkNamePrefix: w, curveLevels: [101, 100]}");
    const PlayerSkillController& skill = UseSkill();
    RunUntilLaid(2);
    EXPECT_EQ(skill.State(), ESkillState::Using);
    EXPECT_THAT(Laid(), ElementsAre("t0101", "t0100"));
}

TEST_F(LevelLayingTest, TheWayBetweenTwoSkillsIsNotChargedToTheSecond) {
    Data().level = 20;
    StartLevel("{curveLevels: [101, 300], curveEndLoopNum: 1}");
    for (int use = 1; use <= 2; ++use) {
        const PlayerSkillController& skill = UseSkill();
        Seconds(2);
        EXPECT_EQ(skill.State(), ESkillState::Using) << "use " << use;
        RunUntil([&] { return skill.State() != ESkillState::Using; });
        const float end = HeroX();
        RunUntil([&] { return HeroX() > end + 45; });
    }
}

TEST_F(LevelLayingTest, AFinishThatIsThrownAwayComesAgain) {
    StartLevel("{curveLevels: [900], curveEndLoopNum: 1}");
    RunUntil([] { return !Level().tileList.empty(); });
    Level().TileEvent(ETileEvent::SkillWave);
    ASSERT_TRUE(Level().tileList.empty());
    RunUntil([] { return Level().IsClear(); });
}

TEST_F(LevelLayingTest, EachShootEventFiresTheOldestWarning) {
    RunChunk("map: Y.Y.Y");
    const auto& waiting = Level().bulletWarningList;
    RunUntil([&] { return waiting.size() == 3; });
    const Ref<MissileWarning> newest = waiting.back();
    MsgType::ShootEvent.Broadcast();
    MsgType::ShootEvent.Broadcast();
    EXPECT_EQ(Level().bulletList.size(), 2);
    ASSERT_EQ(waiting.size(), 1);
    EXPECT_TRUE(waiting.front() == newest);
}

TEST_F(LevelLayingTest, AnUnknownTileIsAnError) {
    StartLevel("{}");
    ExpectError("tile prefab not found: Nothing");
    EXPECT_EQ(Level().SpawnTile("Nothing", {0, 0}), nullptr);
}

TEST_F(LevelLayingTest, TenEndlessMinutesLeaveNothingPilingUp) {
    frameTime = 1.0f / 30;
    StartRun(MyDebug::endlessLevelIndex);
    TheHero().SetDamageMod(0);
    std::size_t mostRegistered = 0, mostOut = 0;
    const auto playMinutes = [&](int minutes) {
        for (int second = 0; second < minutes * 60; ++second) {
            EnergyController::Instance().Add(1000);
            TheHero().Dash();
            Seconds(1);
            const LevelManager& level = Level();
            mostRegistered =
                std::max(mostRegistered, level.tileList.size() + level.destructibleList.size() +
                                             level.laserList.size() + level.enemyList.size() + level.bulletList.size() +
                                             level.correctorList.size() + level.bulletWarningList.size());
            for (const char* pool : {"Tiles", "Misc", "FloatUI", "Sounds"})
                mostOut = std::max(mostOut, Pool::Named(pool).Spawned().size());
        }
        return TheWorld().Objects().size();
    };
    const std::size_t halfway = playMinutes(5);
    // A pool still grows a little when a chunk is drawn for the first time.
    EXPECT_LT(playMinutes(5), halfway * 5 / 4);
    EXPECT_LT(mostRegistered, 400);
    EXPECT_LT(mostOut, 300);
    EXPECT_GT(HeroX(), 5000);
}

}  // namespace
