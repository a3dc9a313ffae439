/*
 * Sets up save data by hand and checks the rules that turn it into progress: open levels, stars,
 * prices, tips, guides and timed rewards. The tests write fields through Data() and then call rule
 * functions that read the same save, together with the tables in Res and the tuned values. Where a
 * result must outlast the session, Restart() comes between the write and the check. Time moves
 * only as the clock member is told to, which lets waits of hours be tested to the second.
 */
#include "core/rules/Dates.h"
#include "core/rules/Economy.h"
#include "core/rules/Guides.h"
#include "core/rules/Levels.h"
#include "core/tables/Res.h"
#include "run/flow/GameManager.h"
#include "support/GameTest.h"

using namespace MyDebug;
using testing::ElementsAre;

namespace {

using ProgressTest = GameTest;

TEST_F(ProgressTest, AStarOpensTheNextLevel) {
    EXPECT_EQ(GetCurrentLevel(), 1);
    EXPECT_TRUE(IsLevelLocked(2));
    EXPECT_TRUE(Data().levelDict->empty());

    const int levels = static_cast<int>(Res::Instance().levelConfigs->size());
    // Two stars on each story level and three on the endless one keep the sums apart: the total
    // must be 2 * levels, without the endless 3. Chapter 1 then holds 20 stars of a possible 30,
    // which is ten levels.
    for (int level = 1; level <= levels; ++level) (*Data().levelDict)[level].star = 2;
    (*Data().levelDict)[endlessLevelNumber].star = 3;
    // With the last level starred, the current level runs one past the table, and the chapter must
    // still come out as 3.
    EXPECT_EQ(GetCurrentLevel(), levels + 1);
    EXPECT_EQ(GetCurrentChapter(), 3);
    EXPECT_EQ(GetStarNum(), 2 * levels);
    EXPECT_EQ(GetStarNumByChapter(1), 20);
    EXPECT_EQ(GetStarTotal(1), 30);
}

TEST_F(ProgressTest, StarsAreRaisedToTheMissionsDoneButNeverLowered) {
    (*Data().levelDict)[1] = {.star = 1, .isdone = {true, false, true}};
    (*Data().levelDict)[2] = {.star = 3, .isdone = {true, false, true}};
    (*Data().levelDict)[endlessLevelNumber] = {.isdone = {true, true, true}};  // Not a story level.
    // Level 1 has two missions done and one star, so it rises to 2. Level 2 also has two done but
    // keeps its 3 stars.
    CheckStarNum();
    Restart();
    EXPECT_EQ(GetLevelData(1).star, 2);
    // The index counts from zero, so index 1 is level 2.
    EXPECT_EQ(GetLevelDataByIndex(1).star, 3);
    EXPECT_EQ(GetLevelData(endlessLevelNumber).star, 0);
}

TEST_F(ProgressTest, OnlyEndlessMissionsCountAsEndlessStars) {
    std::vector<int> endless;
    for (const EMissionCategory category : {EMissionCategory::Endless, EMissionCategory::EndlessBak}) {
        for (const ResMission* row : Res::Instance().resMissionData->GetList(category)) endless.push_back(row->id);
    }
    *Data().completedEndlessList = endless;
    // Neither 101 nor -5 is an endless mission, so the count must pass over both, and the list
    // must have lost them afterwards.
    Data().completedEndlessList->insert(Data().completedEndlessList->begin(), {101, -5});
    Data().completedEndlessList.Save();

    EXPECT_EQ(GetEndlessStarNum(), std::ssize(endless));
    EXPECT_EQ(SaveData::Instance().completedEndlessList.Get(), endless);
}

TEST_F(ProgressTest, AContinueGetsDearerEveryOtherLevelUpToALimit) {
    for (int level = 1; level <= 60; ++level) {
        // Whole-number division puts levels 1 and 2 on step 1, and 3 and 4 on step 2. A story
        // continue reaches its limit of 1200 at level 7 (step 4), an endless one its 2500 at level
        // 9 (step 5).
        const int steps = (level + 1) / 2;
        Data().level = level;
        GameManager::Instance().levelIndex = 0;
        EXPECT_EQ(GetContinueCost(), std::min(1200, 300 * steps)) << "level " << level;
        GameManager::Instance().levelIndex = endlessLevelIndex;
        EXPECT_EQ(GetContinueCost(), std::min(2500, 500 * steps)) << "level " << level;
    }
}

TEST_F(ProgressTest, EachTipIsShownTwiceBeforeTheyComeAtRandom) {
    Tune("tipnum", 3);
    for (const int expected : {0, 0, 1, 1, 2, 2}) EXPECT_EQ(GetTips(), expected);
    std::set<int> later;
    // With even odds, fifty draws miss one of the three tips about once in 200 million runs.
    for (int i = 0; i < 50; ++i) later.insert(GetTips());
    EXPECT_THAT(later, ElementsAre(0, 1, 2));
}

TEST_F(ProgressTest, TheAbilityGuideWaitsForItsLevelAndCoinsAndComesOnce) {
    Tune("abilityminlevel", 3);
    Data().coin = 500;
    EXPECT_FALSE(IsGuide(guideAbilityIndex));
    Data().level = 3;
    EXPECT_TRUE(IsGuide(guideAbilityIndex));
    EXPECT_FALSE(IsGuide(2));
    // Both conditions are inclusive: level 3 with 500 coins was enough, and one coin less closes
    // the guide again.
    Data().coin = 499;
    EXPECT_FALSE(IsGuide(guideAbilityIndex));

    EXPECT_TRUE(IsGuide(guideCostumeIndex));
    Data().guideFinishedList->push_back(guideCostumeIndex);
    EXPECT_FALSE(IsGuide(guideCostumeIndex));
}

TEST_F(ProgressTest, GiftsAndDailyMissionsComeDueWithTheClockNotWithTheDate) {
    EXPECT_TRUE(IsGiftReady() && NeedRefreshDailyMission());
    // A started second counts as a whole one, so 0.2 seconds give 1.
    EXPECT_EQ(GetPassedSecondSince(AddSeconds(Now(), -0.2)), 1);
    Data().gifttime = AddSeconds(Now(), 60);
    // An empty mission list is itself a reason to refresh, so an entry is needed before the twelve
    // hours can be tested.
    Data().dailyMissionList->emplace_back();

    clock.ShiftDate(100'000);
    EXPECT_FALSE(IsGiftReady() || NeedRefreshDailyMission());
    clock.Advance(60);
    EXPECT_TRUE(IsGiftReady());
    EXPECT_FALSE(NeedRefreshDailyMission());
    // The 60 seconds already passed are taken off, which lands exactly on twelve hours after the
    // list was filled.
    clock.Advance(12 * 3600 - 60);
    EXPECT_TRUE(NeedRefreshDailyMission());
}

TEST_F(ProgressTest, ALeapOfTheBootClockGrantsNothingAndAFallHoldsNothingBack) {
    constexpr double decades = 57 * 365 * 24 * 3600.0;
    Tune("staminacd", 120);
    ChangeStamina(-1);
    Data().gifttime = AddSeconds(Now(), 60);
    Data().dailyMissionList->emplace_back();
    // The entry was added in place, so the list is saved explicitly for the restart below.
    Data().dailyMissionList.Save();

    clock.LeapBootClock(decades);
    EXPECT_FALSE(IsGiftReady() || NeedRefreshDailyMission());
    EXPECT_EQ(Data().staminaused, 1);
    Restart();
    // The fall goes an hour below where the clock stood before the leap, so the saved gift and
    // stamina times now lie in the future. The waits must still end after their usual length,
    // counted from the fall.
    clock.LeapBootClock(-decades - 3600);
    const PackedDate fallen = Now();
    clock.Advance(120);
    EXPECT_EQ(SecondsBetween(fallen, Now()), 120);
    EXPECT_TRUE(IsGiftReady());
    EXPECT_EQ(Data().staminaused, 0);
    EXPECT_FALSE(NeedRefreshDailyMission());
    // Together with the 120 seconds above, this makes twelve hours since the fall.
    clock.Advance(12 * 3600 - 120);
    EXPECT_TRUE(NeedRefreshDailyMission());
}

}  // namespace
