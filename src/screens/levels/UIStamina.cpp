/*
 * Drives the stamina refill panel, where a refill is free, bought with coins or earned by an
 * advertisement. The free and paid handlers both end in Refill, which changes the stamina and
 * closes the panel; the advertisement handler only starts the advertisement and closes. UpdateView
 * clears isDone and picks the buttons, and isDone then stops a second press from granting twice.
 */
#include "screens/levels/UIStamina.h"

#include "core/analytics/LogManager.h"
#include "core/rules/Build.h"
#include "core/rules/Economy.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "platform/Platform.h"
#include "services/ads/AdManager.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UIStamina);

namespace {

constexpr int lastLevelWithFreeRefill = 4;
constexpr int reportedItemNumber = 4;

bool IsRefillFree() {
    RuntimeData& data = RuntimeData::Instance();
    // A player at level 4 with staminabonus 0 qualifies. Refill raises staminabonus to 1, which
    // ends the offer, and level 5 never qualifies.
    return data.level <= lastLevelWithFreeRefill && data.staminabonus == 0;
}

bool OffersAdvertisement() {
    return !MyDebug::IsAndroidChina() || MyDebug::Hardcode("switchad") != 0;
}

}  // namespace

void UIStamina::Describe(Type<UIStamina>& type) {
    using S = UIStamina;
    type.Base<UIBase>().Required("watchBtn", &S::watchBtn).Required("noCostBtn", &S::noCostBtn);
    type.Required("payCoinBtn", &S::payCoinBtn).Required("costText", &S::costText);
    type.Operation("OnPayCoin", &S::OnPayCoin).Operation("OnWatch", &S::OnWatch).Operation("OnNoCost", &S::OnNoCost);
}

void UIStamina::UpdateView(Sequence /*sequence*/) {
    isDone = false;
    costText->SetText(FormatNumber(MyDebug::Hardcode("staminacost"), "n0"));
    const bool isFree = IsRefillFree();
    noCostBtn->Object().SetActive(isFree);
    payCoinBtn->Object().SetActive(!isFree);
    watchBtn->Object().SetActive(!isFree && OffersAdvertisement());
}

void UIStamina::OnPayCoin() {
    if (isDone) return;
    const int price = MyDebug::Hardcode("staminacost");
    // It is opened before the coins are taken and lives to the end of the method, so the charge
    // and the refill share one scope.
    const SaveTransaction priceAndRefill;
    if (RuntimeData::Instance().coin < price || !MyDebug::ChangeCoin(-price, true)) return payCoinBtn->Error();
    Refill();
    Platform::Current().analytics.ItemPurchase("补充体力", reportedItemNumber, price);
    LogManager::Log(LogEvent::AddStamina, {RuntimeData::Instance().level.Get()});
}

void UIStamina::OnWatch() {
    if (isDone) return;
    // A failed request leaves isDone false, so the player can still try again or pay.
    isDone = AdManager::Instance().WatchAd(EAdScene::Stamina);
    if (isDone)
        Hide();
    else
        MyDebug::ShowMsg(MyDebug::Text("msg_adunavailable"));
}

void UIStamina::OnNoCost() {
    if (!isDone && IsRefillFree()) Refill();
}

void UIStamina::Refill() {
    const int points = MyDebug::Hardcode("staminaadd");
    const SaveTransaction pointsAndCount;
    MyDebug::ChangeStamina(points);
    RuntimeData::Instance().staminabonus += 1;
    isDone = true;
    UIManager::Instance().RewardStamina(points);
    Hide();
}
