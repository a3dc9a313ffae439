/*
 * Exercises the rules for coins, stamina, experience, heroes, chests and costumes on the player's
 * saved data. A test sets the data or tunes a value, calls a rule, and then reads back the data,
 * the messages and the reports. Where the shipped tables may change, expected values are computed
 * from the table rows. Tune fixes the numbers where a test needs exact ones.
 */
#include <limits>
#include <set>

#include "core/events/MsgType.h"
#include "core/rules/Achievements.h"
#include "core/rules/Chests.h"
#include "core/rules/Costumes.h"
#include "core/rules/Economy.h"
#include "core/rules/Heroes.h"
#include "core/tables/Res.h"
#include "support/GameTest.h"

using namespace MyDebug;
using testing::AnyOf;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

using EconomyTest = GameTest;

TEST_F(EconomyTest, CoinsNeverGoBelowZeroNorWrap) {
    const int& announced = Count(MsgType::CoinChanged);
    Data().coin = 40;
    ExpectError("coin not enough");
    EXPECT_FALSE(ChangeCoin(-50, true));
    // A refused change leaves the purse as it was and announces nothing.
    EXPECT_EQ(Data().coin, 40);
    EXPECT_EQ(announced, 0);

    EXPECT_TRUE(ChangeCoin(0, true));
    EXPECT_TRUE(ChangeCoin(-40, false));
    // The two calls succeed but send one announcement between them, as adding nothing changes
    // nothing.
    EXPECT_EQ(announced, 1);

    constexpr int most = std::numeric_limits<int>::max();
    // The purse is empty here, so this leaves room for one more coin. Adding 5 must stop at the
    // largest int and still count as a success.
    ChangeCoin(most - 1, false);
    EXPECT_TRUE(ChangeCoin(5, false));
    EXPECT_EQ(Data().coin, most);
}

TEST_F(EconomyTest, StaminaIsRefusedWhenShortAndMayPassItsCap) {
    Tune("staminatotal", 5);
    EXPECT_TRUE(ChangeStamina(-5));
    EXPECT_FALSE(ChangeStamina(-1));
    EXPECT_TRUE(ChangeStamina(7));
    // The data stores what was used, not what is left. After 5 used and 7 given back it stands at
    // -2, which means 7 points with a cap of 5.
    EXPECT_EQ(Data().staminaused, -2);

    Data().infiniteStamina = 1;
    EXPECT_TRUE(ChangeStamina(-100));
    // With infinite stamina even a huge cost is granted, and the amount used does not move.
    EXPECT_EQ(Data().staminaused, -2);
}

TEST_F(EconomyTest, ExperienceCrossesSeveralLevelsAndPilesUpAfterTheLast) {
    const auto& levels = *Res::Instance().resLevelData;
    // The sum pays for levels 1 and 2 with one point over, so the player reaches level 3 with 1
    // point. Each level crossed sends its own report.
    EXPECT_EQ(AddXp(levels.Get(1)->xp + levels.Get(2)->xp + 1), 3);
    EXPECT_EQ(Data().xp, 1);
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("LevelUp","parameters":{"level":2,)"), HasSubstr(R"("level":3,)")));
    EXPECT_FALSE(IsLevelMax());

    // The last row can be left as well, so the highest level is one more than the number of rows.
    // What is left over stays in xp.
    EXPECT_EQ(AddXp(100'000), levels.Count() + 1);
    EXPECT_TRUE(IsLevelMax());
    EXPECT_GT(Data().xp, 90'000);
}

TEST_F(EconomyTest, EveryPointOfExperienceLandsOnTheLevelThatTheTableGives) {
    const auto& levels = *Res::Instance().resLevelData;
    std::vector<int> reached{0};  // The experience that it takes from level 1 to each level.
    for (int level = 1; level <= levels.Count(); ++level) reached.push_back(reached.back() + levels.Get(level)->xp);
    for (int total = 1; total <= reached.back() + 2; ++total) {
        AddXp(1);
        // The number of entries not above the total is the level. If the first two levels cost 3
        // and 5, the entries are 0, 3 and 8. A total of 3 has two entries not above it, so the
        // level is 2 with 3 - 3 = 0 points left.
        const int level = static_cast<int>(std::ranges::upper_bound(reached, total) - reached.begin());
        ASSERT_EQ(Data().level, level) << "after " << total << " points";
        ASSERT_EQ(Data().xp, total - reached[level - 1]) << "after " << total << " points";
        ASSERT_EQ(IsLevelMax(), level > levels.Count()) << "after " << total << " points";
    }
}

TEST_F(EconomyTest, TheGiftAndTheScoreBonusGrowWithThePlayer) {
    Tune("giftbase", 100);
    Tune("levelgiftbonus", 10);
    Tune("levelscorebonus", 2);
    Data().level = 4;
    // Bonuses count the levels gained since level 1, so level 4 gives 100 + 3 * 10 = 130.
    EXPECT_EQ(GetGiftCoinNum(), 130);

    const int plain = GetScoreBonus(1);
    // Three levels gained give 3 * 2 = 6, and the three pieces of the default costume add a bonus
    // each.
    EXPECT_EQ(plain, 6 + 3 * GetCostumeBonus(1001));
    GiveReward(ERewardType::Avatar, 1051);
    GiveReward(ERewardType::Avatar, 2051);
    // Only the costume of hero 1 raises this bonus. The piece 2051 belongs to another hero and
    // must leave it alone.
    EXPECT_EQ(GetScoreBonus(1), plain + GetCostumeBonusBase(1051));

    Data().costumeDict->at(1051).level = 2;  // A gift grows with the costume's own step, not its score step.
    const ResUpgradeCostume& tier = *GetUpgradeCostume(1051);
    EXPECT_EQ(GetCostumeGiftBonus(1051), tier.giftbasevalue + 2 * tier.giftaddvalue);
}

TEST_F(EconomyTest, AHeroComesWithItsDefaultCostumeAndOnlyOnce) {
    GiveReward(ERewardType::Character, 2);
    CharacterData& hero = Data().characterDict->at(2);
    EXPECT_THAT(hero.avatars, ElementsAre(2001, 2002, 2003));
    EXPECT_EQ(hero.attrLevelDict.size(), 3U);
    EXPECT_EQ(Data().costumeDict->at(2002).count, 1);
    EXPECT_TRUE(IsNewCharacter(2));
    EXPECT_FALSE(IsNewCharacter(1) || IsNewCostume(2002));

    hero.isNew = false;
    // Unlocking a hero that is already owned must not mark it as new again.
    UnlockCharacter(2);
    EXPECT_FALSE(IsNewCharacter(2));
    // An id without a hero row gives data without attributes.
    EXPECT_TRUE(CharacterData(77).attrLevelDict.empty());
}

TEST_F(EconomyTest, AHeroIsFoundByItsConfigNameOrNotAtAll) {
    EXPECT_EQ(GetCharacterByConfigName("clover"), 2);
    EXPECT_EQ(GetCharacterByConfigName("nobody"), -1);
}

TEST_F(EconomyTest, AnAttributeAddsUpTheStepsBought) {
    const int life = GetAttrBase(1, 0).attr;
    const auto step = [&](int level) {
        return Res::Instance().resUpgradeHeroData->Get(GetUpgradeHeroID(1, life, level));
    };
    CharacterData& hero = Data().characterDict->at(1);
    hero.attrLevelDict[life] = 2;
    hero.CheckAttr();

    // Level 2 means that the steps 0 and 1 were bought. The levels are stored by attribute id,
    // while GetAttr takes the index of the slot.
    EXPECT_EQ(GetAttr(1, 0), GetAttrBaseValue(1, 0) + step(0)->inc + step(1)->inc);
    EXPECT_NE(step(GetAttrMaxLevel(1, 0) - 1), nullptr);
    // Steps count from 0, so the last row is one below the highest level and the row after it must
    // not exist.
    EXPECT_EQ(step(GetAttrMaxLevel(1, 0)), nullptr);
    EXPECT_EQ(AttrID2Index(1, 999), -1);
}

TEST_F(EconomyTest, AnAttributeTakesTenStepsAtMostHoweverManyTheTableLists) {
    options.application.contentFolders = ContentWith("tables");  // Bruno's energy goes on past ten steps there.
    Restart();
    EXPECT_EQ(GetAttrMaxLevel(4, AttrID2Index(4, 6)), maxAttrLevel);
}

TEST_F(EconomyTest, ChestsGiveEachPieceOnceAndThenRunOut) {
    Data().coin = GetOpenChestCost() - 1;
    EXPECT_FALSE(CanOpenChest());
    Data().coin += 1;

    EXPECT_THAT(GetChestAvatarList(), ElementsAre(1012, 1013));
    std::set<int> won{OpenChest()};
    // The first piece must come from the list offered above. The loop after it asserts that each
    // further piece is new, so a repeated one ends the test.
    EXPECT_THAT(won, Each(AnyOf(1012, 1013)));
    while (CanOpenChest()) ASSERT_TRUE(won.insert(OpenChest()).second);

    EXPECT_EQ(OpenChest(), 0);
    // From here on the number of different pieces won must agree with the chests opened, the
    // costumes unlocked and the costumes marked as new.
    EXPECT_EQ(Data().openChestCount, std::ssize(won));
    EXPECT_EQ(Data().UnlockedCostumeNum(), std::ssize(won));
    EXPECT_EQ(GetNewCostumeNum(1), std::ssize(won));
    EXPECT_TRUE(IsAvatarSetUnlocked(1012));
    for (const int id : won) EXPECT_EQ(Res::Instance().resAvatarData->Get(id)->unlockcond, EUnlockType::Chest);
    Data().costumeDict->try_emplace(1052, 1052, 0);  // Known, but without a fragment.
    EXPECT_EQ(Data().UnlockedCostumeNum(), std::ssize(won));
}

TEST_F(EconomyTest, FragmentsAddUpTowardsACostumesNextLevel) {
    std::vector<Achievement> earned;
    // The handler is replaced before any fragment is added, so that the first achievement is
    // caught too.
    App().Use<Achievements>().earned = [&earned](Achievement achievement) { earned.push_back(achievement); };
    // A costume that the player does not have yet has no upgrade price, which reads as -1.
    EXPECT_EQ(GetUpgradeCostumeCost(1011), -1);
    AddCostumeCount(1011, 1);
    EXPECT_FALSE(CanUpgradeCostume(1011) || IsAvatarSetUnlocked(1011));
    // Tops the count up to exactly what is needed: with a need of 5, the 1 from before plus 4.
    // Fragments came in twice, yet the achievement is earned only once.
    AddCostumeCount(1011, GetUpgradeCostumeCount(1011) - 1);
    EXPECT_EQ(GetUpgradableCostumeNum(1), 1);
    EXPECT_THAT(earned, ElementsAre(Achievement::FirstCostume));

    Data().costumeDict->at(1011).level = maxCostumeLevel;
    EXPECT_FALSE(CanUpgradeCostume(1011));
    // At the highest level the score bonus is the base plus three steps.
    EXPECT_EQ(GetCostumeBonus(1011), GetCostumeBonusBase(1011) + 3 * GetUpgradeCostume(1011)->addvalue);
}

TEST_F(EconomyTest, EndlessRewardsComeInOrderUntilAllAreWon) {
    // Cuts the list to two entries, so it can run out within the test. Owning a piece counts as
    // having won it, and 0 means that none is left.
    Tune("endlessrewardnum", 2);
    Tune("endlessreward0", 1051);
    Tune("endlessreward1", 1052);
    for (const int expected : {1051, 1052}) {
        EXPECT_EQ(GetNextEndlessReward(), expected);
        AddCostumeCount(expected, 1);
    }
    EXPECT_EQ(GetNextEndlessReward(), 0);
}

}  // namespace
