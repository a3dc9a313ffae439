/*
 * Checks how costumes, upgrades and tuned values become the hero's attributes in a run. Most tests
 * change saved or tuned data first and then start a run, because a run that is already under way
 * keeps the attributes it began with.
 */
#include "HeroTest.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/tables/Res.h"

class HeroAttributesTest : public HeroTest {
protected:
    static void Win(std::initializer_list<int> costumes) {
        for (int costume : costumes) MyDebug::AddCostumeCount(costume, 1);
    }
};

TEST_F(HeroAttributesTest, ChancesAreWholeAndTimesAreNot) {
    Tune("attrbase3", 80);
    Tune("attrbase4", 4);
    RunInTheOpen();
    EXPECT_FLOAT_EQ(Hero().ComboDuration(), 2.5f);
    // The chance comes out as a whole 2, while the duration above keeps its half.
    EXPECT_EQ(Hero().CoinProb(), 2);
    EXPECT_FALSE(Hero().CanBoostDash() || Hero().CanStompBubble());
}

TEST_F(HeroAttributesTest, OnlyWholeSetsGiveTheirBonus) {
    // The first three make up a whole set and give their bonus. The second set lacks 1023 and
    // gives nothing yet.
    Win({1011, 1012, 1013, 1021, 1022});
    RunInTheOpen();
    EXPECT_EQ(Hero().Attrs().at(EHeroAttr::Life), 1100);
    EXPECT_FALSE(Hero().CanStompBubble());

    Win({1023});
    // The missing piece changes nothing in the current run and counts only after a restart.
    EXPECT_FALSE(Hero().Attrs().contains(EHeroAttr::Stomper));
    Restart();
    RunInTheOpen();
    EXPECT_TRUE(Hero().CanStompBubble());
}

TEST_F(HeroAttributesTest, CoinsInQuickSuccessionRiseInPitch) {
    RunInTheOpen();
    EXPECT_FLOAT_EQ(Hero().GetPickupPitch(), 1);
    EXPECT_FLOAT_EQ(Hero().GetPickupPitch(), 1.1f);
    // At a step of 0.1 these would take the pitch past 7, so the 6 below is its upper limit. A
    // pause of 1.6 seconds sets it back to 1.
    for (int coin = 0; coin < 60; ++coin) Hero().GetPickupPitch();
    EXPECT_FLOAT_EQ(Hero().GetPickupPitch(), 6);
    Seconds(1.6f);
    EXPECT_FLOAT_EQ(Hero().GetPickupPitch(), 1);
}

TEST_F(HeroAttributesTest, EveryEnergyUpgradeLengthensTheBarThatARunStartsWith) {
    const auto step = [](int level) { return Res::Instance().resUpgradeHeroData->Get(10600 + level); };
    const auto lifeAt = [this](int level) {
        Data().characterDict->at(1).attrLevelDict[static_cast<int>(EHeroAttr::Life)] = level;
        Data().characterDict.Save();
        Restart();
        RunInTheOpen();
        EXPECT_NEAR(Energy().Curr(), Energy().total, 30) << "level " << level;
        return Energy().total;
    };
    const float plain = lifeAt(0);
    float gained = 0;
    // The row before a level holds what that level adds, so level 1 gains the amount in row 10600.
    // The loop ends at the first row that does not exist.
    for (int level = 1; step(level - 1); ++level) {
        gained += static_cast<float>(step(level - 1)->inc);
        EXPECT_EQ(lifeAt(level), plain + gained) << "level " << level;
    }
    // Without rows the loop would never run and the test would pass without checking a thing.
    EXPECT_GT(gained, 0);
}

TEST_F(HeroAttributesTest, TheSkillGivesBackWholePointsOfEnergyOnly) {
    constexpr int thistle = 3;  // Her skill gives back 200.
    // 200 / 80 = 2.5 is cut to 2, and 200 / 300 to nothing.
    for (const auto& [divisor, gain] : {std::pair{1, 200}, {80, 2}, {300, 0}}) {
        Restart();
        MyDebug::UnlockCharacter(thistle);
        Data().currCharacterID = thistle;
        Tune("attrbase101", divisor);
        RunInTheOpen();
        // Makes room in the bar, so that the whole gain can show.
        Energy().Add(-500);
        const float before = Energy().Curr();
        Hero().SkillShowOver();
        EXPECT_EQ(Energy().Curr() - before, gain) << "divided by " << divisor;
    }
}
