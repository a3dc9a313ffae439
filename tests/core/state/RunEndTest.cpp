#include "actors/score/ScoreManager.h"
#include "core/rules/Economy.h"
#include "core/rules/Levels.h"
#include "platform/Platform.h"
#include "screens/end/UIEndRetry.h"
#include "services/social/SocialManager.h"
#include "support/EnterRun.h"
#include "support/RunTest.h"

namespace {

struct RunEndTest : RunTest {
    static void EndWith(int coins, int score) {
        TheHero().SetCoins(coins);
        ScoreManager::Instance().RestoreScore(score);
        Flow().GameStop(false);
    }
    int Reported(const char* text) const {
        return static_cast<int>(
            std::ranges::count_if(Reports(), [text](const auto& line) { return Contains(line, text); }));
    }
};

TEST_F(RunEndTest, EveryRunIsCountedButOnlyAHigherScoreIsABest) {
    StartRun(1);
    EndWith(30, 500);
    EXPECT_TRUE(Level().isBestScore);
    EXPECT_EQ(UIEndRetry::Instance()->record, 0);

    Restart();
    StartRun(1);
    EndWith(12, 500);
    EXPECT_FALSE(Level().isBestScore);
    EXPECT_EQ(UIEndRetry::Instance()->record, 500);

    Restart();
    EXPECT_EQ(Data().coin, 42);
    EXPECT_EQ(Data().stat->accuRun, 2U);
    EXPECT_EQ(Data().levelCounterDict->at(2), 2);
    EXPECT_EQ(MyDebug::GetLevelData(2).record, 500);
    EXPECT_EQ(Reported("StagePlay2"), 2);
    EXPECT_EQ(Reported("第2关收集"), 2);
}

TEST_F(RunEndTest, ABestScoreAndFirstPrizesReachTheLeaderboards) {
    StartRun(1);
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
    Flow().levelIndex = 0;
    EndWith(7, 500);

    EXPECT_FALSE(Level().isBestScore);
    EXPECT_EQ(MyDebug::GetLevelData(1).record, 0);
    EXPECT_EQ(Data().levelCounterDict->at(1) + Reported("StagePlay"), 0);
    EXPECT_EQ(Data().coin, 7);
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
    MyDebug::AddXp();
    EXPECT_EQ(Data().xp, 2);
}

}  // namespace
