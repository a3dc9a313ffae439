/*
 * Wins or loses levels with a chosen number of completed missions and follows the end screens
 * until the score or a reward card shows. The save takes the result at once while the screens
 * count up to it, so the tests check the data first and then wait for the matching text. Expected
 * rewards and experience come from the resource tables, so most checks follow a change of those
 * tables.
 */
#include "actors/score/CoinManager.h"
#include "core/rules/Costumes.h"
#include "core/rules/Levels.h"
#include "core/rules/Tuning.h"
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
        // The missions must be complete before the stage is cleared, because clearing it settles
        // the result.
        CompleteMissions(missions);
        ClearStage();
        RunUntil([] { return Shows("UIEnd"); });
    }

    static const ResLevel& Row(int level) { return *Res::Instance().resLevelData->Get(level); }
    static bool ShowsCard() { return TheWorld().FindFirst<UIRewardItemBase>() != nullptr; }
    /// How long it takes, in whole frames, until `holds`.
    float SecondsUntil(const std::function<bool()>& holds) {
        int frames = 0;
        // The comma expression counts a check that fails and then answers false to go on waiting.
        // The check that succeeds isn't counted, so a condition that already holds gives 0.
        RunUntil([&] { return holds() || (++frames, false); }, 4);
        return static_cast<float>(frames) * frameTime;
    }
};

TEST_F(LevelResult, MissionsBecomeStarsAndExperienceAndThenTheScoreShows) {
    Data().level = 9;
    Win(2);
    EXPECT_EQ(MyDebug::GetLevelData(3).star, 2);
    EXPECT_THAT(MyDebug::GetLevelData(3).isdone, testing::ElementsAre(true, true, false));
    EXPECT_EQ(Data().xp, 2);
    // The save already holds 2 points, but the bar starts from the old value and counts up.
    EXPECT_THAT(TextOf("Bar/Xp"), testing::StartsWith("0<"));
    EXPECT_FALSE(Shows("UIEndRetry"));

    // A point a fifth of a second, and the score six tenths after the last, at the pace of the end screens.
    RunUntil([] { return TextOf("Bar/Xp").starts_with("1<"); }, 4);
    // The wait before this one ends as the bar turns to 1, so what is measured is the step from 1
    // to 2 alone.
    EXPECT_NEAR(SecondsUntil([] { return TextOf("Bar/Xp").starts_with("2<"); }), 0.2f / MyDebug::endSpeed, 0.02f);
    EXPECT_NEAR(SecondsUntil([] { return Shows("UIEndRetry"); }), 0.6f / MyDebug::endSpeed, 0.02f);
    EXPECT_EQ(Data().coin, 0);
}

TEST_F(LevelResult, StarsStopAtThree) {
    // Two stars from before and two from this win would make four.
    SetStars(3, 2);
    Win(2);
    EXPECT_EQ(MyDebug::GetLevelData(3).star, 3);
}

TEST_F(LevelResult, TheThirdStarPaysOnce) {
    Data().level = 9;
    Win(3);
    const auto& missions = *Res::Instance().resMissionData;
    const int reward = missions.Get(301)->coin + missions.Get(302)->coin + missions.Get(303)->coin;
    // With a reward of 0 the checks below would pass even if nothing were ever paid.
    ASSERT_GT(reward, 0);
    EXPECT_EQ(Data().coin, reward);
    EXPECT_EQ(CoinManager::Instance().missionCoins, reward);

    // All three stars are held by now, so the second win adds no coins and opens no level-up
    // screen.
    Win(3);
    EXPECT_FALSE(Shows("UIEndLevelUpEx"));
    EXPECT_EQ(Data().coin, reward);
}

TEST_F(LevelResult, TheFirstEndlessStarBringsACostumeWhoseCardFollowsTheStarsWhenTheLevelRises) {
    const int costume = MyDebug::Hardcode("endlessreward0");
    Data().level = 9;
    StartLevel(MyDebug::endlessLevelNumber);
    CompleteMissions(1);
    LoseRun();
    RunUntil([] { return Shows("UIEndRetry") || ShowsCard(); }, 6);
    EXPECT_TRUE(MyDebug::IsAvatarUnlocked(costume));

    // A fresh game, in which the first star of the endless level can be earned again, this time
    // together with a rise in level.
    StartAfresh();
    Data().level = 9;
    // Three points short, which the three missions below make up exactly.
    Data().xp = Row(9).xp - 3;
    StartLevel(MyDebug::endlessLevelNumber);
    CompleteMissions(3);
    LoseRun();
    RunUntil(ShowsCard, 8);
    EXPECT_TRUE(Shows("RewardLevelUp"));
    const auto is = [](ERewardType type) { return testing::Field(&RewardData::type, type); };
    // The order matters: the stars come first, then the costume, then the reward for the level
    // that was left.
    EXPECT_THAT(UIRewardEx::Instance()->rewardList,
                testing::ElementsAre(is(ERewardType::Stars), is(ERewardType::Avatar), is(Row(9).rewardtype)));
}

TEST_F(LevelResult, EachLevelThatIsCrossedGivesAndShowsItsRewardSoNoneIsLost) {
    Data().level = 2;
    // Two points short of crossing two levels at once. If the rows asked for 10 and 20, the player
    // would start with 28, and the two missions would bring 30: 10 lead to level 3 and 20 on to
    // level 4.
    Data().xp = Row(2).xp + Row(3).xp - 2;
    Win(2);
    EXPECT_EQ(Data().level, 4);
    EXPECT_EQ(Data().coin, Row(2).rewardparam + Row(3).rewardparam);

    RunUntil(ShowsCard, 5);
    EXPECT_EQ(TextOf("Medal/Number"), "4");
    const auto pays = [](int level) { return testing::Field(&RewardData::param, Row(level).rewardparam); };
    // One card for each crossed level, in the order of crossing, and not a single sum.
    EXPECT_THAT(UIRewardEx::Instance()->rewardList, testing::ElementsAre(pays(2), pays(3)));
}

TEST_F(LevelResult, PastTheLastLevelTheGaugeShowsMaxRatherThanAnErrorAndNothingRises) {
    // One more than the number of rows, so the table has no row for a further rise.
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
    // Taken out after the run has stopped and before the result is reported, so the report meets a
    // missing entry and has to give 0 for it.
    Data().levelCounterDict->erase(3);
    Element("UIEndLevelUpEx").SetActive(true);
    UI().DoShowRetry(false);
    EXPECT_THAT(Reports(), testing::Contains(testing::ContainsRegex(R"(Mission301.*"run": ?0)")));
}

}  // namespace
