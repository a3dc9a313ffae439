/*
 * Checks the mission panel in its result, play and daily views, along with the daily claim and the
 * notification. The tests start an empty run, earn coins or crash robots to move the missions on,
 * and then open the view. Play panels share a name by default, so a second one may be the first
 * used again.
 */
#include "missions/MissionTest.h"
#include "missions/model/MissionText.h"
#include "screens/end/UIEndLevelUpEx.h"
#include "screens/missions/UIMissionNotify.h"
#include "screens/missions/UIMissionPanel.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UINotification.h"

namespace {

class MissionPanelTest : public MissionTest {
protected:
    static UIMissionPanel& Show(EMissionPanelType view, std::string_view name = "MissionPanel") {
        return UIMissionPanel::Show(view, UIManager::Instance().rootTransform->Object(), name);
    }
    // The cast holds because the panel is opened in its daily view, whose rows are of this type.
    // The row is a reference into the panel, so it is usable only while the panel keeps its rows.
    static UIMissionDailyItem& FirstDailyRow() {
        return static_cast<UIMissionDailyItem&>(*Show(EMissionPanelType::Daily, "MissionPanelDaily").MissionItems()[0]);
    }
    static std::vector<std::string> Stars(const UIMissionPanel& panel) {
        std::vector<std::string> sprites;
        for (const Ref<Image>& star : panel.stars) sprites.emplace_back(star->GetSprite().Name());
        return sprites;
    }
};

}  // namespace

// Only the second mission is met, so its star alone must light, and in its own slot rather than in
// the first free one. Right after the panel appears nothing is lit yet; the light and the row's
// mask belong to the animation, which the 1.1 seconds cover.
TEST_F(MissionPanelTest, TheResultLightsTheStarOfEachMissionsSlot) {
    Data().level = 2;
    StartEmptyRun(endless);
    CrashRobots(2);
    Flow().KillPlayer(0, false);
    RunUntil([] { return bool(UIEndLevelUpEx::Instance()->MissionPanel()); });
    const UIMissionPanel& panel = *UIEndLevelUpEx::Instance()->MissionPanel();
    EXPECT_THAT(Stars(panel), testing::Each("levelstar_inactive"));
    EXPECT_FALSE(panel.MissionItems()[1]->mask->Object().IsActive());

    Seconds(1.1f);
    EXPECT_THAT(Stars(panel), testing::ElementsAre("levelstar_inactive", "levelstar_active2", "levelstar_inactive"));
    EXPECT_THAT(*Data().completedEndlessList, testing::ElementsAre(30016));
}

// The first view shows 12 of 30 coins. By the second, 62 have been collected and the mission is
// done, so its count must be empty and its mask on. The third row must not show a checkmark left
// over from before.
TEST_F(MissionPanelTest, APanelThatIsUsedAgainKeepsNothingOfItsLastView) {
    StartEmptyRun();
    GetCoins(12);
    UIMissionPanel& first = Show(EMissionPanelType::Play);
    EXPECT_EQ(first.MissionItems()[1]->countText->Text(), MissionText::LeftText(12, 30));
    first.Hide();

    GetCoins(50);
    UIMissionPanel& second = Show(EMissionPanelType::Play);
    ASSERT_EQ(second.MissionItems().size(), 3u);
    EXPECT_EQ(second.MissionItems()[1]->countText->Text(), "");
    EXPECT_TRUE(second.MissionItems()[1]->mask->Object().IsActive());
    EXPECT_FALSE(second.MissionItems()[2]->checkmark->Object().IsActive());
}

// The first claim comes before the mission is met and pays nothing. Of the next two, one pays, as
// a second payment would take the balance past the 80 expected. The restart follows at once, so
// whatever was not saved with the claim would be missing.
TEST_F(MissionPanelTest, AClaimPaysOnceAndSavesItsXpWithItSoALeaveAtOnceLosesNone) {
    StartEmptyRun();
    const int coins = Data().coin;
    UIMissionDailyItem& row = FirstDailyRow();
    row.OnClaim();
    EXPECT_EQ(Data().coin.Get(), coins);

    Data().level = 2;
    GetCoins(30);
    row.OnClaim();
    row.OnClaim();
    Restart();
    EXPECT_TRUE(Data().dailyMissionList->front().rewarded);
    EXPECT_EQ(Data().coin.Get(), coins + 80);
    EXPECT_EQ(Data().xp.Get(), 1);
}

// The row is drawn before the clock moves on a day, so it still offers yesterday's mission. The
// claim must pay nothing and send one UpdateDaily, which replaces the stale rows.
TEST_F(MissionPanelTest, AClaimAfterMidnightComesTooLateAndRedrawsTheRowsSoNoStaleOneIsLeft) {
    StartEmptyRun();
    GetCoins(30);
    const int coins = Data().coin;
    const int& redraws = Count(MsgType::UpdateDaily);
    UIMissionDailyItem& row = FirstDailyRow();
    clock.Advance(day);
    row.OnClaim();
    EXPECT_EQ(Data().coin.Get(), coins);
    EXPECT_EQ(redraws, 1);
}

TEST_F(MissionPanelTest, ANotificationHidesItselfOnlyWhenItsNewsIsGood) {
    StartEmptyRun();
    GetCoins(30);
    // The last message is no mission number, and the error it logs has to be announced beforehand.
    ExpectError("\"news\" names no mission");
    // A time of 0 means that the notification stays until it is dismissed. The others are still
    // live at nine tenths of their time and gone 1.5 seconds later: 0.9 and 2.4 s for the first,
    // 2.7 and 4.2 s for those of three seconds.
    for (const auto& [message, secondsShown] : {std::pair{"102", 1.0f}, {"0", 3.0f}, {"101", 0.0f}, {"news", 3.0f}}) {
        UINotification::Instance().GetData(ENotifyType::Mission).currMessage = message;
        UIMissionNotify::Instance()->Show();
        const SceneObject& root = *UIMissionNotify::Instance()->MissionPanel()->Object().Parent();
        // One active child means that the view used for the previous message was hidden again.
        EXPECT_EQ(std::ranges::count_if(root.Children(), &SceneObject::IsActive), 1) << message;
        Seconds(secondsShown * 0.9f);
        EXPECT_TRUE(UIMissionNotify::Instance()->IsLive()) << message;
        Seconds(1.5f);
        EXPECT_EQ(UIMissionNotify::Instance()->IsLive(), secondsShown == 0) << message;
    }
}
