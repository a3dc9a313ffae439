/*
 * Offers the current hero's costume chest, for coins or free while no costume is unlocked.
 * `UpdateView` finds the hero and the price and shows the button that applies. The paid way runs
 * from `Next` through `OpenChest`, the free way through `OnNoCost`; both draw in `DoOpenChest`,
 * which queues the costume's card, and end in `ShowOpen`. `isDone` keeps a chest that is opening
 * or closing from being used again.
 */
#include "screens/rewards/UIRewardChest.h"

#include "core/rules/Chests.h"
#include "core/rules/Economy.h"
#include "core/rules/Ids.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/animation/Animator.h"
#include "engine/text/Format.h"
#include "missions/tutorial/UITutorial.h"
#include "platform/Platform.h"
#include "screens/home/UIHome.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardEx.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/UINewMark.h"

AUTHORABLE(UIRewardChest);

namespace {

constexpr int endlessSet = 5;

int CurrentHero() {
    return RuntimeData::Instance().currCharacterID;
}

bool IsFree() {
    return RuntimeData::Instance().UnlockedCostumeNum() == 0;
}

// Being free is not enough: there must also be a piece left to draw.
bool CanOpenForFree() {
    return IsFree() && !MyDebug::GetChestAvatarList().empty();
}

bool IsGuiding() {
    const Ref<TutorialBase> guide = UIManager::Instance().tutorial;
    return UIHome::Instance() && guide && guide->Object().IsActive();
}

}  // namespace

void UIRewardChest::Describe(Type<UIRewardChest>& type) {
    using C = UIRewardChest;
    type.Base<UIRewardItemBase>().Required("chestRoot", &C::chestRoot);
    type.Required("chestTransform", &C::chestTransform).Required("chestAnim", &C::chestAnim);
    type.Required("descText", &C::descText).Required("descText2", &C::descText2);
    type.Required("chestBtn", &C::chestBtn).Required("chestCostText", &C::chestCostText);
    type.Required("noCostBtn", &C::noCostBtn).Required("backBtn", &C::backBtn);
    type.Operation("OnNoCost", &C::OnNoCost).Operation("Back", &C::Back);
}

void UIRewardChest::UpdateView() {
    UIRewardItemBase::UpdateView();
    if (const Ref<UIPlayer> bar = UIPlayer::Instance()) bar->SetAlpha(1);
    // Even a chest that cannot be sold can be left.
    MyDebug::HideButtons(std::array{chestBtn, noCostBtn});
    backBtn->Show();

    const ResCharacter* hero = Res::Instance().resCharacterData->Get(CurrentHero());
    if (!hero) return;
    ShowDescription(*hero);
    cost = MyDebug::GetOpenChestCost();
    // Without a price the card has no opening button and no entrance, and the back button is the
    // way out.
    if (cost == -1) return;

    descText->Object().SetActive(true);
    ShowButtons();
    // A repeated update may find the last entrance still moving; two sequences would pull at the
    // same objects.
    sequence.Kill();
    sequence = NewSequence();
    ShowItem(sequence, 0);
}

void UIRewardChest::ShowDescription(const ResCharacter& hero) {
    descText->SetText(Format(MyDebug::Text("chestdesc"), MyDebug::Localised(hero.names)));
    if (const ResAvatar* prize = Res::Instance().resAvatarData->Get(MyDebug::GetAvatarID(hero.id, endlessSet, 1)))
        descText2->SetText(Format(MyDebug::Text("getnewavatardesc"), MyDebug::Localised(prize->names)));
}

void UIRewardChest::ShowButtons() {
    chestCostText->SetText(FormatNumber(cost, "n0"));
    (IsFree() ? noCostBtn : chestBtn)->Show();
    // The guide insists only on its free chest: a player who has had that already may be unable to pay.
    if (IsGuiding() && CanOpenForFree()) backBtn->Hide();
}

void UIRewardChest::Next() {
    // `isDone` is set in `ShowOpen`, so after a failed purchase the card stays open for another
    // try.
    if (!isDone && OpenChest()) ShowOpen();
}

bool UIRewardChest::OpenChest() {
    if (!MyDebug::CanOpenChest()) {
        chestBtn->Error();
        return false;
    }
    // Must stop here: the `std::abs` below would turn -1 into a price of one coin.
    if (cost == -1) {
        Log::Error("wrong cost");
        return false;
    }
    // Lives until the return, so that the payment and the drawn piece fall within one transaction.
    const SaveTransaction priceAndPiece;
    // Charges the same for either sign: a cost of 300 or of -300 takes 300 coins.
    MyDebug::ChangeCoin(-std::abs(cost), true);
    UIManager::Instance().OnPurchaseAudio();
    DoOpenChest();
    Platform::Current().analytics.ItemPurchase(Format("开箱{0}", CurrentHero()), 1, cost);
    return true;
}

void UIRewardChest::OnNoCost() {
    // Asks again whether the chest is free, since a costume may have been unlocked after the
    // button was shown. The button signals an error if nothing is left to draw.
    if (isDone || !IsFree()) return;
    if (!CanOpenForFree()) return noCostBtn->Error();
    DoOpenChest();
    ShowOpen();
}

void UIRewardChest::DoOpenChest() {
    UIRewardEx::Instance()->rewardList.push_back({ERewardType::Avatar, MyDebug::OpenChest()});
    // The chest can also be opened where there is no home screen, and then no mark needs an
    // update.
    if (const Ref<UIHome> home = UIHome::Instance()) home->costumeNewMark->UpdateView(CurrentHero());
    descText->Object().SetActive(false);
    // The back button goes too, so the card cannot be left while the chest is opening.
    MyDebug::HideButtons(std::array{chestBtn, backBtn, noCostBtn});
}

// Sets `isDone` as it tests it, so a second tap cannot call `DoNext` twice, and neither opening
// button works afterwards.
void UIRewardChest::Back() {
    // Closing releases any other button that a second finger holds.
    if (!std::exchange(isDone, true)) DoNext();
}
