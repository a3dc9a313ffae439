#include "actors/score/CoinManager.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "screens/end/UIEndLevelUpEx.h"
#include "screens/rewards/UIRewardEx.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "support/RunScreensTest.h"

namespace {

class LevelResult : public RunScreensTest {
protected:
    /// Clears level 3, as far as the opening of its end screens.
    void Win(int missions) {
        StartLevel(3);
        CompleteMissions(missions);
        ClearStage();
        RunUntil([] { return Shows("UIEnd"); });
    }

    static const ResLevel& Row(int level) { return *Res::Instance().resLevelData->Get(level); }
    static bool ShowsCard() { return TheWorld().FindFirst<UIRewardItemBase>() != nullptr; }
};

TEST_F(LevelResult, MissionsBecomeStarsAndExperienceAndThenTheScoreShows) {
    Data().level = 9;
    Win(2);
    EXPECT_EQ(MyDebug::GetLevelData(3).star, 2);
    EXPECT_THAT(MyDebug::GetLevelData(3).isdone, testing::ElementsAre(true, true, false));
    EXPECT_EQ(Data().xp, 2);
    EXPECT_THAT(TextOf("Bar/Xp"), testing::StartsWith("0<"));
    EXPECT_FALSE(Shows("UIEndRetry"));

    RunUntil([] { return Shows("UIEndRetry"); }, 4);
    EXPECT_THAT(TextOf("Bar/Xp"), testing::StartsWith("2<"));
    EXPECT_EQ(Data().coin, 0);
}

TEST_F(LevelResult, TheThirdStarPaysOnce) {
    Data().level = 9;
    Win(3);
    const auto& missions = *Res::Instance().resMissionData;
    const int reward = missions.Get(301)->coin + missions.Get(302)->coin + missions.Get(303)->coin;
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Data().coin, reward);
    EXPECT_EQ(CoinManager::Instance().missionCoins, reward);

    Win(3);
    EXPECT_FALSE(Shows("UIEndLevelUpEx"));
    EXPECT_EQ(Data().coin, reward);
}

TEST_F(LevelResult, EachLevelThatIsCrossedGivesAndShowsItsRewardSoNoneIsLost) {
    Data().level = 2;
    Data().xp = Row(2).xp + Row(3).xp - 2;
    Win(2);
    EXPECT_EQ(Data().level, 4);
    EXPECT_EQ(Data().coin, Row(2).rewardparam + Row(3).rewardparam);

    RunUntil(ShowsCard, 5);
    EXPECT_EQ(TextOf("Medal/Number"), "4");
    const auto pays = [](int level) { return testing::Field(&RewardData::param, Row(level).rewardparam); };
    EXPECT_THAT(UIRewardEx::Instance()->rewardList, testing::ElementsAre(pays(2), pays(3)));
}

TEST_F(LevelResult, PastTheLastLevelTheGaugeShowsMaxRatherThanAnErrorAndNothingRises) {
    const int top = Res::Instance().resLevelData->Count() + 1;
    Data().level = top;
    Win(1);
    RunUntil([] { return Shows("UIEndRetry") || ShowsCard(); }, 4);
    EXPECT_FALSE(ShowsCard());
    EXPECT_EQ(TextOf("Bar/Xp"), "MAX");
    EXPECT_EQ(TextOf("Medal/Number"), std::to_string(top));
    EXPECT_EQ(Element("Level/Bar/Fill").Need<Image>().FillAmount(), 1);
}

TEST_F(LevelResult, ALevelWithoutAPlayCountReportsZero) {
    StartLevel(3);
    CompleteMissions(1);
    Flow().GameStop(false);
    Data().levelCounterDict->erase(3);
    Element("UIEndLevelUpEx").SetActive(true);
    UI().DoShowRetry(false);
    EXPECT_THAT(Reports(), testing::Contains(testing::ContainsRegex(R"(Mission301.*"run": ?0)")));
}

}  // namespace
