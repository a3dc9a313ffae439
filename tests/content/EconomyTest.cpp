/*
 * Checks the shipped tables and tuning values against a fresh player. Some tests read the tables
 * directly, while others play through the rules and move the fixture's clock by hand.
 */
#include "core/rules/Economy.h"
#include "core/rules/Guides.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "support/GameTest.h"

namespace {

/// What holds for a weak player too. tests/play/campaign.play shows what a good one can afford.
struct ContentEconomy : GameTest {
    const Res& res = Res::Instance();
};

TEST_F(ContentEconomy, NoThresholdAsksForMoreThanTwoStarsALevel) {
    // Level 1 may ask for no stars and level 10 for at most 18, two for each level before it.
    for (int level = 1; level <= std::ssize(*res.levelConfigs); ++level)
        EXPECT_LE(MyDebug::GetLevelConfig(level)->starThreshold, 2 * (level - 1)) << level;
}

TEST_F(ContentEconomy, StaminaLastsThroughHalfAnHourOfShortRuns) {
    constexpr int secondsARun = 35, halfAnHour = 1800;
    // Starts runs at 0, 35, and so on up to 1785 seconds, so 52 runs must each find a point of
    // stamina.
    for (int played = 0; played < halfAnHour; played += secondsARun) {
        ASSERT_TRUE(MyDebug::ChangeStamina(-1)) << "after " << played << " s";
        clock.Advance(secondsARun);
    }
}

TEST_F(ContentEconomy, OneStarBringsTheCostumeGuide) {
    EXPECT_FALSE(MyDebug::IsGuide(MyDebug::guideCostumeIndex));
    MyDebug::AddXp(1);
    EXPECT_TRUE(MyDebug::IsGuide(MyDebug::guideCostumeIndex));
}

TEST_F(ContentEconomy, ThirtyPlayerLevelsGiveEveryKindOfReward) {
    std::set<ERewardType> kinds;
    for (const ResLevel& level : res.resLevelData->datalist) kinds.insert(level.rewardtype);
    EXPECT_EQ(res.resLevelData->Count(), 30);
    EXPECT_EQ(kinds, (std::set{ERewardType::Coin, ERewardType::Character, ERewardType::Avatar}));
}

}  // namespace
