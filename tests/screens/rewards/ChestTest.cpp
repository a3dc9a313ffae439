/*
 * Opens reward chests and checks who pays, what is drawn and when the chest can be left. Drop
 * shows a chest and waits until it takes taps. The number of chests opened so far decides between
 * the free button and the price, so tests set that up before dropping one.
 */
#include "core/events/MsgType.h"
#include "core/rules/Chests.h"
#include "core/rules/Costumes.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardEx.h"
#include "support/WardrobeTest.h"

namespace {

class Chest : public WardrobeTest {
protected:
    UIRewardItemBase& Drop() {
        UIRewardItemBase& chest = UIRewardItemBase::Show(ERewardType::None, 0);
        Seconds(0.6f);
        return chest;
    }
};

TEST_F(Chest, TheFirstIsFreeAndHandsOverToItsCostume) {
    Drop();
    EXPECT_FALSE(Shows("RewardChest/Buy"));
    Tap("RewardChest/Free");
    // The draw may give either piece, so the check is that exactly one of the two is unlocked.
    EXPECT_NE(MyDebug::IsAvatarUnlocked(1012), MyDebug::IsAvatarUnlocked(1013));
    Seconds(0.5f);
    EXPECT_EQ(Card(), "RewardChest");
    Seconds(0.1f);
    EXPECT_EQ(Card(), "RewardCostume");
    EXPECT_EQ(Reported("开箱"), 0);
}

TEST_F(Chest, LaterOnesAreRefusedWithoutTheirPriceAndPaidForOnce) {
    // Using up the free opening first gives the next chest a price.
    MyDebug::OpenChest();
    const int& opened = Count(MsgType::OpenChest);
    const int& coinChanges = Count(MsgType::CoinChanged);
    // Five coins short, the tap must only buzz: no opening is announced and the bar stays in view.
    Data().coin = MyDebug::GetOpenChestCost() - 5;
    UIRewardItemBase& chest = Drop();
    EXPECT_EQ(UIPlayer::Instance()->rootCanvasGroup->alpha, 1);  // The coins stay in sight over the price.
    Tap("RewardChest/Buy");
    EXPECT_EQ(Heard("buzz"), 1);
    EXPECT_EQ(opened, 0);

    Data().coin = 2 * MyDebug::GetOpenChestCost();
    Seconds(0.5f);
    Tap("RewardChest/Buy");
    // Next comes right after the purchase and must not open the chest again. With money for two, a
    // second payment would leave 0 instead of one price.
    chest.Next();
    EXPECT_EQ(Data().coin, MyDebug::GetOpenChestCost());
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(coinChanges, 1);
    EXPECT_EQ(UIRewardEx::Instance()->rewardList.size(), 1);
    EXPECT_EQ(Reported("开箱1"), 1);
}

// The finger stays down on the free button while another taps Back. Leaving must not count as
// letting go over the button, or a chest would open unseen.
TEST_F(Chest, LeavingWithAFingerOnTheOpenButtonOpensNothing) {
    Drop();
    Press(CenterInPixels(Element("RewardChest/Free")).value(), 1);
    Tap("RewardChest/Back");
    EXPECT_EQ(Card(), "");
    EXPECT_EQ(Data().openChestCount, 0);
}

TEST_F(Chest, OneWithoutAPriceCanBeLeftEvenAfterAnOpening) {
    Drop();
    Tap("RewardChest/Free");
    RunUntil([] { return Card() == "RewardCostume"; }, 1);
    TheWorld().FindFirst<UIRewardItemBase>()->DoNext();

    // A negative price means that the chest is not for sale, so neither button shows and Back is
    // the only way out.
    Tune("openchestcostpip", -1);
    Drop();
    EXPECT_FALSE(Shows("RewardChest/Buy") || Shows("RewardChest/Free"));
    Tap("RewardChest/Back");
    EXPECT_EQ(Card(), "");
}

TEST_F(Chest, AFreeOpeningWithNothingToDrawIsRefused) {
    // The shipped tables leave a piece for every hero who owns none.
    for (const ResAvatar* piece : Res::Instance().resAvatarData->GetList(1))
        const_cast<ResAvatar*>(piece)->unlockcond = EUnlockType::Level;
    // With nothing left to draw, the tap must buzz and queue no reward, and the chest must still
    // let the player leave.
    Data().openChestCount = 1;
    Drop();
    Tap("RewardChest/Free");
    EXPECT_EQ(Heard("buzz"), 1);
    EXPECT_TRUE(UIRewardEx::Instance()->rewardList.empty());
    Tap("RewardChest/Back");
    EXPECT_EQ(Card(), "");
}

}  // namespace
