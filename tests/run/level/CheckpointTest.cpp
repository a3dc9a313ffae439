#include "actors/energy/EnergyController.h"
#include "actors/score/ScoreManager.h"
#include "core/events/MsgType.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Template.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"
#include "run/level/CheckpointController.h"
#include "run/tiles/GroupController.h"
#include "support/TrialLevelTest.h"

using testing::ElementsAre;

namespace {

class CheckpointTest : public TrialLevelTest {
protected:
    CheckpointTest() {
        DefineChunks(R"(
- {name: t0100, length: 10, map: .}
- {name: t0101, length: 30, map: ....K....ooo}
- {name: t0102, length: 10, map: .}
- {name: t0103, length: 90, map: ..........................O}
- {name: t0104, length: 30, nextInterval: 2, map: ....K....}
- {name: u0000, length: 900, map: .}
)");
    }
    void RunToTheFlag() {
        StartLevel("{hasCheckpoint: true, curveLevels: [101, 102, 103]}");
        RunUntil([] { return Level().GetCheckpointPos() != 0; });
    }
    static void Die() { EnergyController::Instance().Add(-1e6f); }
    static CheckpointController& Drills() { return Level().Object().Need<CheckpointController>(); }
    /// The pitches at which the drill's successes are sounding.
    static std::vector<float> SuccessPitches() {
        std::vector<float> pitches;
        for (const SceneObject* sound : Pool::Named("Sounds").Spawned()) {
            const AudioSource& source = sound->Need<AudioSource>();
            if (source.Clip().Name() == "missioncount") pitches.push_back(source.Pitch());
        }
        return pitches;
    }

    /// Whether sending a message moves the checkpoint up behind the hero.
    bool Replays(const std::function<void()>& send) {
        Frames(5);
        send();
        return std::abs(HeroX() - 10 - Level().GetCheckpointPos()) < 0.01f;
    }
};

TEST_F(CheckpointTest, ADeadHeroStartsAgainAtTheFlagWithTheScoreItHadThereNotRaisedAgainByItsBonus) {
    // A score bonus, which must not be applied twice.
    const ResCharacter& hero = *Res::Instance().resCharacterData->Get(1);
    const_cast<ResCharacter&>(hero).attrs.back() = {static_cast<int>(EHeroAttr::ScoreBonus), 50};
    StartLevel("{hasCheckpoint: true, curveLevels: [101, 102, 103]}");
    ScoreManager::Instance().AddScore(1000, true);
    const int score = ScoreManager::Instance().Score();
    ASSERT_GT(score, 1000);
    RunUntilLaid(3);
    ASSERT_EQ(TheHero().Coins(), 3);

    Die();
    RunUntil([] { return !TheHero().IsDead(); }, 2);
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    EXPECT_NEAR(HeroX(), Level().GetCheckpointPos(), 0.2f);
    EXPECT_NEAR(camera.Object().LocalPosition().x, HeroX() + camera.offset, 0.2f);
    EXPECT_EQ(ScoreManager::Instance().Score(), score);
    EXPECT_EQ(TheHero().Coins(), 0);
    EXPECT_THAT(Laid(), ElementsAre("t0101"));
    // Unlike a continue, a start at the flag keeps no hit off.
    const int& hits = Count(MsgType::PlayerHurt);
    TheHero().Hurt(1, "Test");
    EXPECT_EQ(hits, 1);

    RunUntilLaid(3);
    EXPECT_EQ(TheHero().Coins(), 3);
    EXPECT_EQ(Level().checkpoint.score, score);
}

TEST_F(CheckpointTest, ADeadHeroIsMournedBeforeTheCameraGoesBackToTheFlagAndTheMissilesVanish) {
    RunToTheFlag();
    RunUntilLaid(3);
    const int& runouts = Count(MsgType::RunoutEnergy);
    Die();
    RunUntil([&] { return runouts == 1; });
    Pool::Named("Misc").Spawn(Template::Named("Bullet"), Vec2(HeroX() + 15, 4));
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const auto cameraX = [&camera] { return camera.Object().LocalPosition().x; };
    const float stopped = cameraX();

    Seconds(0.55f);
    EXPECT_EQ(cameraX(), stopped);
    EXPECT_EQ(Level().bulletList.size(), 1);
    float farthestBack = stopped;
    const auto revived = [&] {
        farthestBack = std::min(farthestBack, cameraX());
        return !TheHero().IsDead();
    };
    RunUntil(revived, 0.5f);
    EXPECT_TRUE(Level().bulletList.empty());
    EXPECT_NEAR(farthestBack, Level().GetCheckpointPos() + camera.offset, 0.01f);
}

TEST_F(CheckpointTest, ARestartGoesOnAlongTheCurveWherePowerupChunksAreNoEntries) {
    StartLevel("{hasCheckpoint: true, curveLevels: [100, 101, 102, 103]}");
    TheHero().GetPowerup();
    RunUntil([] { return Level().GetCheckpointPos() != 0; });
    Level().DoCheckpoint(0);
    RunUntilLaid(4);
    EXPECT_THAT(Laid(), ElementsAre("t0100", "u0000", "t0101", "t0102"));
}

TEST_F(CheckpointTest, AFlagInAChunkLaidTwiceRestartsAfterTheLaterOneWithTheGapThatItAsksFor) {
    StartLevel("{hasCheckpoint: true, curveLevels: [104, 102, 104, 103]}");
    RunUntil([] { return Level().GetCheckpointPos() != 0; });
    const float first = Level().GetCheckpointPos();
    RunUntil([&] { return Level().GetCheckpointPos() != first; });
    RunUntilLaid(4);
    Level().DoCheckpoint(0);
    EXPECT_THAT(Laid(), ElementsAre("t0104", "t0102", "t0104"));
    RunUntilLaid(4);
    EXPECT_EQ(Laid().back(), "t0103");
    EXPECT_EQ(Level().levelChunkList.back().interval, 2);
}

TEST_F(CheckpointTest, DyingBeforeAnyFlagEndsTheRunRatherThanLeavingItStuck) {
    StartLevel("{hasCheckpoint: true, curveLevels: [103]}");
    Die();
    RunUntil([] { return Flow().isGameOver; }, 15);
}

TEST_F(CheckpointTest, TheMissileDrillsReplayUntilTheSecondCrash) {
    RunToTheFlag();
    const auto crash = [] { MsgType::CrashMissile.Broadcast(false, EDestructReason::BoomWave); };
    EXPECT_FALSE(Replays(crash));
    Drills().NeedCrashMissileListener(true);
    Drills().NeedDodgeMissileListener(true);
    EXPECT_FALSE(Replays([] { MsgType::DodgeMissile.Broadcast(false, false); }));
    EXPECT_TRUE(Replays([] { MsgType::DodgeMissile.Broadcast(false, true); }));
    EXPECT_TRUE(Replays(crash));
    EXPECT_THAT(SuccessPitches(), ElementsAre(1));
    EXPECT_FALSE(Replays(crash));
    EXPECT_THAT(SuccessPitches(), testing::UnorderedElementsAre(1, testing::FloatEq(1.1f)));
}

TEST_F(CheckpointTest, ThePerfectDrillGivesUpSoonerAfterASuccess) {
    RunToTheFlag();
    Drills().NeedPerfectListener(true);
    const auto failuresToEnd = [&] {
        int failures = 1;
        while (failures < 10 && Replays([] { MsgType::PerfectFailed.Broadcast(); })) ++failures;
        return failures;
    };
    EXPECT_EQ(failuresToEnd(), 5);
    Drills().IncreCount();
    EXPECT_EQ(failuresToEnd(), 4);

    // A second success ends it at once, and the next drill starts with no failures.
    const auto perfect = [] { MsgType::Perfect.Broadcast(TheWorld().Create("Group").Add<GroupController>()); };
    for (int failure = 0; failure < 3; ++failure) MsgType::PerfectFailed.Broadcast();
    EXPECT_TRUE(Replays(perfect));
    EXPECT_FALSE(Replays(perfect));
    EXPECT_EQ(failuresToEnd(), 5);
}

TEST_F(CheckpointTest, PassingTheSameFlagAgainKeepsWhatItRecordedFirst) {
    RunToTheFlag();
    const Checkpoint first = Level().checkpoint;
    ScoreManager::Instance().AddScore(1000, true);
    RunUntilLaid(3);
    Level().SetCheckpoint(first.pos);
    EXPECT_EQ(Level().checkpoint.chunk, first.chunk);
    EXPECT_EQ(Level().checkpoint.score, first.score);
}

TEST_F(CheckpointTest, ACrashDrillThatIsNeverCrashedIntoLetsThePlayerOnSoTheTutorialCannotStall) {
    RunToTheFlag();
    Drills().NeedCrashMissileListener(true);
    int failures = 1;
    while (failures < 10 && Replays([] { Drills().FailDrill(); })) ++failures;
    EXPECT_EQ(failures, 5);
}

TEST_F(CheckpointTest, TheNextTileCanBeBroughtUpToTheHero) {
    StartLevel("{curveLevels: [103]}");
    Drills().CheckNextTile("Pickup10");
    const float expected = HeroX() + 4;
    Frames();
    EXPECT_NEAR(Find("Pickup10").Position().x, expected, 0.01f);
}

}  // namespace
