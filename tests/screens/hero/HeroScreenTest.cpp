/*
 * Opens the hero screen from home and works its two pages, abilities and costumes, by taps and
 * direct calls. Results are read from the visible objects and from the save, and a restart is used
 * where a change must prove to have been stored. The helpers look up the screen, its rows and the
 * character at each call, because screens close and the save is loaded again within a test. Most
 * steps are followed by a short wait for the opening or closing to finish.
 */
#include "core/events/MsgType.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "engine/widgets/ScrollView.h"
#include "missions/tutorial/UIHighlightMask.h"
#include "screens/costumes/UIAvatarItemController.h"
#include "screens/costumes/UICostumeInfoEx.h"
#include "screens/costumes/UICostumeSetController.h"
#include "screens/hero/RoomScript.h"
#include "screens/hero/UIAttrItemController.h"
#include "screens/hero/UIHero.h"
#include "screens/home/UIHome.h"
#include "screens/player/UIPlayer.h"
#include "support/WardrobeTest.h"

namespace {

using testing::EndsWith;
using testing::StartsWith;

class HeroScreen : public WardrobeTest {
protected:
    void Open(EHeroPage page) {
        // Goes through the buttons of the home screen, so home must be loaded; the page decides
        // which of its two entrances is used.
        page == EHeroPage::Costumes ? UIHome::Instance()->OnTapHero() : UIHome::Instance()->OnTapAbility();
        Seconds(0.6f);
    }

    static UIHero& Screen() { return *UIHero::Instance(); }
    static UIAvatarItemController& Piece(int id) {
        // The list holds three pieces for each set, and parts count from 1: set 1, part 2 is at 1
        // x 3 + 2 - 1 = 4. An index outside the list throws.
        return *Screen().CostumeItems().at(MyDebug::GetAvatarSet(id) * 3 + MyDebug::GetAvatarPart(id) - 1);
    }
    static UICostumeSetController& Set(int set) { return *Screen().CostumeSets().at(set); }
    static SceneObject& InRow(int row, std::string_view path) {
        return *Screen().AttrItems().at(row)->Object().Find(path);
    }
    static std::string Words(const SceneObject& object) { return object.GetInChildren<Label>()->Text(); }
    // Points into the loaded save, so it has to be asked for again after a restart.
    static CharacterData& Pip() { return Data().characterDict->at(1); }
    static float ListHeight() { return Element("Wardrobe").Need<ScrollView>().Content().Height(); }
};

TEST_F(HeroScreen, TheOpeningTabDecidesTheRoomAndThePlayerBarForTheWholeVisit) {
    Open(EHeroPage::Abilities);
    Tap("CostumeTab");
    EXPECT_TRUE(Shows("CostumePage") && !Shows("AbilityPage"));
    EXPECT_TRUE(UIPlayer::Instance()->Object().IsActive());
    // The room stays that of the abilities although the costume page is now in front: changing the
    // tab does not change what the opening set up.
    EXPECT_EQ(Screen().CurrRoomScript()->Object().name, "Room_ability");

    const int& backs = Count(MsgType::HeroUIBack);
    Tap("UIHero/Corner/Back");
    Seconds(0.6f);
    EXPECT_EQ(backs, 1);
    // The room is switched off by going back, while the screen and its script can still be
    // reached.
    EXPECT_FALSE(Screen().CurrRoomScript()->Object().IsActive());
    EXPECT_TRUE(UIPlayer::Instance()->Object().IsActive());

    Open(EHeroPage::Costumes);
    EXPECT_FALSE(UIPlayer::Instance()->Object().IsActive());
    EXPECT_TRUE(Find("Room_pip").IsActive());
}

TEST_F(HeroScreen, AnAbilityIsForSaleOrWaitsForAPlayerLevelOrIsAtItsMost) {
    Data().level = 4;
    Pip().attrLevelDict[3] = 1;
    Pip().attrLevelDict[4] = MyDebug::GetAttrMaxLevel(1, 2);
    Open(EHeroPage::Abilities);

    // Arranged so that row n shows label n and neither of the others. Row 0 can be bought, row 1
    // waits for a level and row 2 is at its maximum, where there is no further gain to name.
    const char* labels[] = {"Upgrade/Cost", "Upgrade/Condition", "Upgrade/I18_hero_max"};
    const char* gains[] = {"+50", "+0.15s", ""};
    for (int row = 0; row < 3; ++row) {
        for (int label = 0; label < 3; ++label) EXPECT_EQ(InRow(row, labels[label]).IsActive(), label == row);
        EXPECT_EQ(Screen().AttrItems()[row]->upgradeBtn->IsButtonDisabled(), row != 0);
        EXPECT_EQ(Words(InRow(row, "Gain")), gains[row]);
    }
    EXPECT_TRUE(InRow(1, "Pips/Pip5").IsActive() && !InRow(1, "Pips/Pip6").IsActive());
    // The count is the sum of the two levels set above. The "<" that opens the markup after it
    // keeps a 6 from matching a 60.
    EXPECT_THAT(TextOf("AbilityCount"), StartsWith(std::to_string(1 + Pip().attrLevelDict[4]) + "<"));
}

TEST_F(HeroScreen, AnUpgradeTakesItsPriceAndKeepsItsExperienceThoughTheScreenClosesAtOnce) {
    const int price = Res::Instance().resUpgradeHeroData->Get(10600)->cost;
    Data().level = 9;
    // One coin short: the tap must buzz and leave the level at 0.
    Data().coin = price - 1;
    Open(EHeroPage::Abilities);
    const int& upgrades = Count(MsgType::UpgradeAbility);
    Tap(InRow(0, "Upgrade"));
    EXPECT_EQ(Heard("buzz"), 1);
    EXPECT_EQ(Pip().attrLevelDict[6], 0);

    Data().coin = price;
    Seconds(0.5f);
    Tap(InRow(0, "Upgrade"));
    // Going back in the same moment as the tap shows that the purchase is complete at once and
    // does not depend on the screen staying open.
    Screen().OnBack();
    EXPECT_EQ(upgrades, 1);
    EXPECT_EQ(Reported("能力升级6"), 1);

    Restart();
    EXPECT_EQ(Pip().attrLevelDict[6], 1);
    // The coins were exactly the price, so 0 means that it was taken once and was saved.
    EXPECT_EQ(Data().coin, 0);
    EXPECT_EQ(Data().xp, 1);
}

TEST_F(HeroScreen, APriceAboveTheCoinsInHandLooksSo) {
    const int price = Res::Instance().resUpgradeHeroData->Get(10600)->cost;
    Data().level = 9;
    const auto priceColor = [&](int coins) {
        // Set before the page opens, which is when the colour is chosen. The colour is copied,
        // since the label goes away with the screen.
        Data().coin = coins;
        Open(EHeroPage::Abilities);
        const Color color = InRow(0, "Upgrade/Cost").Need<Label>().GetColor();
        EXPECT_FALSE(Screen().AttrItems()[0]->upgradeBtn->IsButtonDisabled()) << "a tap still explains itself";
        Screen().OnBack();
        Seconds(0.6f);
        return color;
    };
    const Color affordable = priceColor(price);
    EXPECT_NE(priceColor(price - 1), affordable);
    // Back at the full price the first colour returns, so it follows the coins and does not stick
    // after having been too expensive.
    EXPECT_EQ(priceColor(price), affordable);
}

TEST_F(HeroScreen, AnOwnedPieceIsWornAndNoLongerNewAndALockedOneOnlyShowsItsBonus) {
    MyDebug::AddCostumeCount(1012, 1);
    Open(EHeroPage::Costumes);
    const float plainHeight = ListHeight();
    EXPECT_TRUE(Shows("CostumeTab/News"));

    Tap(Piece(1012).Object());
    // Both are the same part of the costume, so wearing 1012 takes 1002 off.
    EXPECT_TRUE(Piece(1012).isOn && !Piece(1002).isOn);
    EXPECT_FALSE(Shows("CostumeTab/News"));
    EXPECT_EQ(Words(Set(1).setBonusRoot->Object()), "Set bonus: Energy +100");

    Tap(Piece(1022).Object());
    // This piece is not owned: the tap opens its set's bonus line with a lock and wears nothing.
    // The line of set 1 closes, so the list is higher by one line of 26 and not by two.
    EXPECT_FALSE(Piece(1022).isOn);
    EXPECT_TRUE(Set(2).setBonusRoot->Object().Find("Lock")->IsActive());
    EXPECT_FALSE(Set(1).setBonusRoot->Object().IsActive());
    EXPECT_EQ(ListHeight(), plainHeight + 26);

    Screen().OnTapCostume(Piece(1051));
    EXPECT_THAT(Words(Set(5).setBonusRoot->Object()), EndsWith("Endless stars to unlock: 1"));

    Restart();
    // Only the middle piece has changed, and the new one is no longer marked as new after loading,
    // so both were saved.
    EXPECT_THAT(Pip().avatars, testing::ElementsAre(1001, 1012, 1003));
    EXPECT_FALSE(MyDebug::IsNewCostume(1012));
}

TEST_F(HeroScreen, LeavingTheCostumeTabLeavesNothingSelected) {
    Open(EHeroPage::Costumes);
    Tap(Piece(1022).Object());
    Tap("AbilityTab");
    Seconds(0.3f);
    Tap("CostumeTab");
    EXPECT_TRUE(Shows("CostumePage"));
    // Neither the frame around the piece nor the bonus line may survive the change of tab,
    // although the same screen has stayed open.
    EXPECT_FALSE(Piece(1022).Object().Find("Rim")->IsActive() || Set(2).setBonusRoot->Object().IsActive());
}

TEST_F(HeroScreen, APieceFromItsChestShowsAtOnceRatherThanAtTheNextVisit) {
    Open(EHeroPage::Costumes);
    Tap("CostumePage/Chest");
    Seconds(0.6f);
    Tap("RewardChest/Free");
    Press({5, 5});
    RunUntil([] { return Card().empty(); }, 3);
    // The page was open all along, so the count and the mark must have been renewed when the piece
    // came, without a new opening.
    EXPECT_THAT(TextOf("CostumeCount"), StartsWith("Owned 4<"));
    EXPECT_TRUE(Shows("CostumeTab/News"));
}

TEST_F(HeroScreen, TheCostumeCardCountsFragmentsAndTakesAPieceOffAndClosingLeavesNoBonusLineOpen) {
    MyDebug::AddCostumeCount(1011, 3);
    Open(EHeroPage::Costumes);
    // The tap wears the piece, which is why the card below offers to take it off.
    Tap(Piece(1011).Object());
    Element("CostumeInfo").Need<UICostumeInfoEx>().UpdateView(3);
    Seconds(0.2f);
    EXPECT_EQ(TextOf("Fragments/Number"), "3/2");
    EXPECT_EQ(TextOf("CostumeInfo/Bonus"), "Score +1%  Gift +5");
    EXPECT_TRUE(Shows("CostumeInfo/Buttons/Upgrade") && Shows("I18_costume_unwear"));

    Tap("CostumeInfo/Buttons/Wear");
    // Tapping the same button on a worn piece puts the basic one back in its place instead of
    // leaving the part empty.
    EXPECT_EQ(Pip().avatars[0], 1001);
    // The mask is still up right after the tap and is gone half a second later, when the card has
    // closed and the bonus line with it.
    EXPECT_TRUE(Piece(1001).isOn && UI().mask->Object().IsActive());
    Seconds(0.5f);
    EXPECT_FALSE(UI().mask->Object().IsActive());
    EXPECT_FALSE(Set(1).setBonusRoot->Object().IsActive());
}

TEST_F(HeroScreen, AGuideLeadsToItThoughHomeOpensOnAnotherPage) {
    Data().level = 3;
    Data().coin = 500;
    *Data().guideFinishedList = {MyDebug::guideCostumeIndex};
    // Home is told to open on another tab, so the guide has to bring the player to the ability
    // button itself. The save and this value must be set before the scene loads.
    Flow().HomeInitTab = 0;
    LoadScene(MyDebug::HomeSceneIndex);
    Seconds(2);
    Tap(UIHighlightMask::Instance().target->Object());
    EXPECT_TRUE(Shows("AbilityPage"));
}

}  // namespace
