/*
 * Checks what rewards do to the player bar, the player data and the screen. Flying coins and
 * stamina only bring the bar's display up to date as they land, so the tests look just before and
 * just after each landing. The XP test reads its expected values from the level table, and the
 * badge test its prices from the upgrade table, so both follow changes in the data.
 */
#include "core/rules/Heroes.h"
#include "core/rules/Ids.h"
#include "core/tables/Res.h"
#include "screens/player/UIPlayer.h"
#include "ui/InterfaceTest.h"
#include "ui/widgets/UINewMark.h"

namespace {

class RewardTest : public InterfaceTest {
protected:
    // Counts active objects only, so one kept inactive for reuse does not look like a leftover.
    static std::ptrdiff_t LiveObjects() { return std::ranges::count_if(TheWorld().Objects(), &SceneObject::IsActive); }

    UIPlayer& bar = *UIPlayer::Instance();
};

TEST_F(RewardTest, CoinsLandOneAfterAnotherAndTheLastBringsTheRemainder) {
    const int before = bar.ShownCoins();
    const int iconOrder = bar.coinImage->Object().SiblingIndex();
    Ui().RewardCoins(0);
    EXPECT_EQ(Heard("upgrade"), 0);

    // The balance is raised here by hand; the call after it is watched for its effect on the shown
    // number, which lags behind the data.
    Data().coin += 25;
    Ui().RewardCoins(25);
    EXPECT_EQ(Floating(), 11u);
    EXPECT_EQ(bar.coinImage->Object().SiblingIndex(), iconOrder);
    Seconds(1.24f);
    EXPECT_EQ(bar.ShownCoins(), before);
    Seconds(0.02f);
    EXPECT_EQ(bar.ShownCoins(), before + 2);
    Seconds(0.79f);
    // Nine coins of 2 have landed, 9 * 2 = 18. The last one brings the other 7, so the total is
    // exact although 25 does not divide evenly.
    EXPECT_EQ(bar.ShownCoins(), before + 18);
    EXPECT_LT(glm::distance(Find("Floating/Coin").Position(), bar.coinImage->Object().Position()), 0.05f);
    Seconds(0.02f);
    EXPECT_EQ(bar.ShownCoins(), before + 25);
}

TEST_F(RewardTest, StaminaHoldsTheDisplayAndTheMaskUntilItArrives) {
    Ui().mask->Object().SetActive(true);
    Ui().RewardStamina(5);
    Seconds(1.08f);
    EXPECT_FALSE(bar.IsUpdateStamina());
    Seconds(0.04f);
    EXPECT_TRUE(bar.IsUpdateStamina());
    EXPECT_FALSE(Ui().mask->Object().IsActive());
}

TEST_F(RewardTest, AddXpGrantsOnePointAndTheRewardOfTheLevelLeft) {
    const auto& levels = Res::Instance().resLevelData->datalist;
    // The table must have such a row, as the result is dereferenced at once. An xp above 1 keeps
    // row.xp - 2 from going below zero.
    const ResLevel& row = *std::ranges::find_if(
        levels, [](const ResLevel& each) { return each.rewardtype == ERewardType::Coin && each.xp > 1; });
    Data().level = row.id;
    Data().xp = row.xp - 2;
    const int coins = Data().coin;

    Ui().AddXp(5, Find("Open"));
    // The 5 passed in is not what is granted. With a row of 10 xp, the player goes from 8 to 9,
    // and the second call reaches 10 and the next level.
    EXPECT_EQ(Data().xp.Get(), row.xp - 1);
    Ui().AddXp(5, Find("Open"));
    EXPECT_EQ(Data().level.Get(), row.id + 1);
    EXPECT_EQ(Data().coin.Get(), coins + row.rewardparam);
}

TEST_F(RewardTest, AHundredRewardsLeaveNothingBehind) {
    frameTime = 0.05f;
    Ui().RewardCoins(1);  // The first sound brings the lasting services with it.
    Seconds(4);
    const auto before = LiveObjects();
    for (int i = 1; i <= 50; ++i) {
        Ui().RewardCoins(i);
        Ui().RewardStamina(1);
        // Shorter than a coin's flight, so the rewards overlap; the four seconds after the loop
        // let the last ones land.
        Seconds(0.3f);
    }
    Seconds(4);
    EXPECT_EQ(LiveObjects(), before);
}

TEST_F(RewardTest, AFlashHoldsThenFadesEvenInAPause) {
    Time::SetScale(0);
    Ui().Flash(0.1f, 1);
    // Takes over from the first flash. A share of 0.75 of 0.4 s is a 0.3 s fade after a 0.1 s
    // hold, so at 0.25 s alpha is halfway, 0.5.
    Ui().Flash(0.4f, 0.75f);
    const CanvasGroup& flash = Find("Flash").Need<CanvasGroup>();
    Seconds(0.09f);
    EXPECT_EQ(flash.alpha, 1);
    Seconds(0.16f);
    EXPECT_NEAR(flash.alpha, 0.5, 0.01);
    Seconds(0.16f);
    EXPECT_FALSE(flash.Object().IsActive());
}

TEST_F(RewardTest, TheAbilityBadgeNeedsTheLevelAndThePrice) {
    int cheapest = std::numeric_limits<int>::max();
    for (int slot = 0; slot < MyDebug::maxAttr; ++slot) {
        const int id = MyDebug::GetUpgradeHeroID(1, MyDebug::GetAttrBase(1, slot).attr, MyDebug::GetAttrLevel(1, slot));
        cheapest = std::min(cheapest, Res::Instance().resUpgradeHeroData->Get(id)->cost);
    }
    Data().level = 20;
    Data().coin = cheapest;
    EXPECT_TRUE(UINewMark::IsAbilityAvailable(1));
    EXPECT_FALSE(UINewMark::IsAbilityAvailable(99));
    Data().coin = cheapest - 1;
    EXPECT_FALSE(UINewMark::IsAbilityAvailable(1));
    Data().coin = cheapest;
    // The price is met again, so only the level, 20 against 21, can turn the badge off.
    Tune("abilityminlevel", 21);
    EXPECT_FALSE(UINewMark::IsAbilityAvailable(1));
}

}  // namespace
