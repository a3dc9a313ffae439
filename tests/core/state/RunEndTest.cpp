/*
 * Ends runs and checks what they leave behind: coins, records, counters, reports, leaderboard
 * entries and experience. RunEndTest plays in the run scene, where a run has to be started before
 * EndWith can give it coins and a score and stop it. RunSaveTest hands ready-made results straight
 * to the save, with no scene at all. Restart() separates the runs from the checks that must hold
 * for the saved data.
 */
#include "actors/score/ScoreManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Economy.h"
#include "core/rules/Levels.h"
#include "platform/Platform.h"
#include "screens/end/UIEndRetry.h"
#include "services/social/SocialManager.h"
#include "support/EnterRun.h"
#include "support/GameTest.h"
#include "support/RunTest.h"

namespace {

struct RunEndTest : RunTest {
    // Coins and score go in before the stop, because the stop settles the run with whatever the
    // hero and the score manager hold at that moment.
    static void EndWith(int coins, int score) {
        TheHero().SetCoins(coins);
        ScoreManager::Instance().RestoreScore(score);
        Flow().GameStop(false);
    }
    // Matches by substring, so a bare "StagePlay" counts the reports of every level, while
    // "StagePlay2" narrows them down.
    int Reported(const char* text) const {
        return static_cast<int>(
            std::ranges::count_if(Reports(), [text](const auto& line) { return Contains(line, text); }));
    }
};

TEST_F(RunEndTest, EveryRunIsCountedButOnlyAHigherScoreIsABest) {
    // The argument is an index from zero, so this run is level 2, and the counters and records
    // below are looked up under 2.
    StartRun(1);
    EndWith(30, 500);
    EXPECT_TRUE(Level().isBestScore);
    EXPECT_EQ(UIEndRetry::Instance()->record, 0);

    Restart();
    StartRun(1);
    EndWith(12, 500);
    EXPECT_FALSE(Level().isBestScore);
    // The screen shows the record from before the run: 0 after the first, 500 after the second.
    // Equalling it is not a new best.
    EXPECT_EQ(UIEndRetry::Instance()->record, 500);

    Restart();
    // 30 + 12: a run that sets no record still pays its coins.
    EXPECT_EQ(Data().coin, 42);
    EXPECT_EQ(Data().stat->accuRun, 2U);
    EXPECT_EQ(Data().levelCounterDict->at(2), 2);
    EXPECT_EQ(MyDebug::GetLevelData(2).record, 500);
    EXPECT_EQ(Reported("StagePlay2"), 2);
    EXPECT_EQ(Reported("第2关收集"), 2);
}

TEST_F(RunEndTest, ABestScoreAndFirstPrizesReachTheLeaderboards) {
    StartRun(1);
    // Signing in gets two frames before the score and the prizes arrive, so that they are posted
    // by a signed-in player.
    SocialManager::Instance().Authenticate();
    Frames(2);
    EndWith(0, 500);
    MyDebug::GiveReward(ERewardType::Character, 2);
    MyDebug::GiveReward(ERewardType::Avatar, 1012);

    SaveStore& boards = Platform::Current().Store("leaderboards.db");
    EXPECT_EQ(boards.Load("com.quillmoor.rollbumpkins.leaderboardscore2"), "500");
    EXPECT_EQ(boards.Load("com.quillmoor.rollbumpkins.unlockcharacter"), "100");
    EXPECT_EQ(boards.Load("com.quillmoor.rollbumpkins.unlockcostume"), "100");
}

TEST_F(RunEndTest, TheTutorialPaysItsCoinsButIsNotCountedNorTakenForTheLevelsBestScore) {
    EnterRun(-1);
    RunUntil([] { return Flow().IsRunning(); });
    // Index 0 is level 1, so a tutorial not told apart from a normal run would leave its 500
    // points and its count there.
    Flow().levelIndex = 0;
    EndWith(7, 500);

    EXPECT_FALSE(Level().isBestScore);
    EXPECT_EQ(MyDebug::GetLevelData(1).record, 0);
    // Neither number can make up for the other here, so a sum of 0 means no count for level 1 and
    // no report for any level.
    EXPECT_EQ(Data().levelCounterDict->at(1) + Reported("StagePlay"), 0);
    EXPECT_EQ(Data().coin, 7);
    // The overall number of runs does include the tutorial, unlike the level's own counter.
    EXPECT_EQ(Data().stat->accuRun, 1U);
}

TEST_F(RunEndTest, CompletedMissionsBecomeExperienceOnlyInTheRunScene) {
    Data().CompletedMissionList().push_back(101);
    EXPECT_EQ(MyDebug::GetAddedXp(), 0);

    StartRun();
    Data().level = 10;
    Data().CompletedMissionList() = {101, 102};
    EXPECT_EQ(MyDebug::GetAddedXp(), 2);
    MyDebug::AddXp();
    // The second call finds nothing left to add, so the experience stays at 2 instead of becoming
    // 4.
    MyDebug::AddXp();
    EXPECT_EQ(Data().xp, 2);
}

using RunSaveTest = GameTest;

// The steps share one save and build on each other, so their order matters. Each expected record
// is the best score before that run: 800 is a best over 500, while the record returned with it is
// still 500. The tutorial's 900 on level 1 neither reads nor sets a record.
TEST_F(RunSaveTest, AFinishedRunIsSavedFromWhatItCameToAlone) {
    const struct {
        RunResult run;
        RunRecord record;
    } steps[] = {
        {{.levelNumber = 2, .coins = 30, .score = 500}, {.record = 0, .isBestScore = true}},
        {{.levelNumber = 2, .coins = 12, .score = 500}, {.record = 500, .isBestScore = false}},
        {{.levelNumber = 2, .coins = 0, .score = 800}, {.record = 500, .isBestScore = true}},
        {{.levelNumber = 1, .coins = 7, .score = 900, .isTutorial = true}, {.record = 0, .isBestScore = false}},
    };
    // A reference to the live counter, so the check after the loop sees the announcements made in
    // between.
    const int& announced = Count(MsgType::CoinChanged);
    for (const auto& [run, record] : steps) {
        const RunRecord saved = Data().Save(run);
        EXPECT_EQ(saved.record, record.record) << run.score;
        EXPECT_EQ(saved.isBestScore, record.isBestScore) << run.score;
    }
    // The third run brings no coins, yet the total must still be one announcement per saved run.
    EXPECT_EQ(announced, std::ssize(steps));

    Restart();
    // 30 + 12 + 0 + 7, the tutorial's coins included. It also counts among the 4 runs, but not in
    // the counter of level 1.
    EXPECT_EQ(Data().coin, 49);
    EXPECT_EQ(Data().stat->accuRun, 4U);
    EXPECT_EQ(MyDebug::GetLevelData(2).record, 800);
    EXPECT_EQ(MyDebug::GetLevelData(1).record, 0);
    EXPECT_EQ(Data().levelCounterDict->at(2), 3);
    EXPECT_EQ(Data().levelCounterDict->at(1), 0);
}

}  // namespace
