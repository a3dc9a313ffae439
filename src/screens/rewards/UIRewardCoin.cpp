/*
 * Shows a coin reward and, for a gift, either the doubled amount or a button for doubling it.
 * Closing the card passes the amount on to the player bar.
 */
#include "screens/rewards/UIRewardCoin.h"

#include "core/rules/Economy.h"
#include "engine/text/Format.h"
#include "screens/player/UIPlayer.h"
#include "services/ads/AdManager.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(UIRewardCoin);

void UIRewardCoin::Describe(Type<UIRewardCoin>& type) {
    using C = UIRewardCoin;
    type.Base<UIRewardItemBase>().Required("rectTransform", &C::rectTransform);
    type.Required("coinImage", &C::coinImage).Required("coinText", &C::coinText);
    type.Required("rewardVertexAnim", &C::rewardVertexAnim);
    type.Field("isGift", &C::isGift).Field("doubleText", &C::doubleText).Field("doubleBtn", &C::doubleBtn);
    type.Operation("OnDouble", &C::OnDouble);
}

void UIRewardCoin::UpdateView() {
    UIRewardItemBase::UpdateView();
    coinText->SetText(FormatNumber(CoinNum(), "n0"));
    if (isGift) ShowDoubling();
    ShowItem(NewSequence(), 0);
}

void UIRewardCoin::ShowDoubling() {
    const int gift = MyDebug::GetGiftCoinNum();
    // Doubling is read from the amount itself: with a gift of 50, a card worth 100 counts as
    // doubled and reads "50 x2".
    const bool isDoubled = CoinNum() == 2 * gift;
    if (isDoubled) coinText->SetText(Format("{0}<size=12> </size><color=white>x2", gift));
    doubleText->Object().SetActive(isDoubled);
    // Hidden first, so that a button from an earlier update does not stay when the gift is already
    // doubled or no ad can be watched.
    doubleBtn->Hide();
    if (!isDoubled && AdManager::Instance().CanWatch(EAdScene::DoubleGift)) doubleBtn->Show();
}

void UIRewardCoin::ShowItem(Sequence sequence, float start) {
    rewardVertexAnim->SetEnabled(true);
    SoundManager::Instance().Play("reward");
    PopIn(sequence, start, rectTransform, {coinImage, coinText});
}

void UIRewardCoin::Next() {
    const int coins = CoinNum();  // The next card may take this object over.
    DoNext();
    const Ref<UIPlayer> bar = UIPlayer::Instance();
    // The coins are sent only to a bar that is there and active; otherwise the card just closes.
    if (bar && bar->Object().IsActive()) UIManager::Instance().RewardCoins(coins);
}
