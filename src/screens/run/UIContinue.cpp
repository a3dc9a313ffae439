/*
 * Puts a timed choice to the player and settles it when the panel hides. OnShow starts the
 * countdown, whose end hides the panel just as paying or watching does. The two buttons set isSave
 * before they call Hide, and OnHide reads it to save the hero or end the run. Nothing else decides
 * the outcome, so any new way out has to set isSave first.
 */
#include "screens/run/UIContinue.h"

#include "actors/hero/PlayerController.h"
#include "core/rules/Economy.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "platform/Platform.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunReport.h"
#include "services/ads/AdManager.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/Countdown.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UIContinue);

namespace {

constexpr int offerSeconds = 5;
constexpr float firstCountDelay = 0.1f;
constexpr int leastLevelForAdvertisement = 3;
constexpr float endScreenDelay = 0.1f;

void EndRun() {
    GameManager::Instance().KillPlayer(endScreenDelay, false);
    Platform::Current().analytics.MissionFailed(LevelMissionName(), "挂了(复活0次)");
}

}  // namespace

void UIContinue::Describe(Type<UIContinue>& type) {
    type.Base<UIBase>().Required("countdown", &UIContinue::countdown).Required("costText", &UIContinue::costText);
    type.Required("watchBtn", &UIContinue::watchBtn).Required("payCoinBtn", &UIContinue::payCoinBtn);
    type.Field("noCostBtn", &UIContinue::noCostBtn);
    type.Operation("OnPayCoin", &UIContinue::OnPayCoin).Operation("OnWatch", &UIContinue::OnWatch);
}

bool UIContinue::IsAvailable() {
    return RuntimeData::Instance().coin >= MyDebug::GetContinueCost();
}

void UIContinue::OnShow() {
    countdown->Do(
        offerSeconds, [this] { Hide(); }, firstCountDelay, 1);
    // Clears the answer to an earlier offer. willWatchAds is left alone, because that debt
    // outlasts the panel.
    isSave = false;
    isOffering = true;
}

void UIContinue::UpdateView(Sequence /*sequence*/) {
    costText->SetText(FormatNumber(MyDebug::GetContinueCost(), "n0"));
    // A button is taken away when it could not be used: this one without the price, the other
    // below level 3 or with no advertisement to watch.
    if (!IsAvailable()) payCoinBtn->Hide();
    if (RuntimeData::Instance().level < leastLevelForAdvertisement || !AdManager::Instance().CanWatch(EAdScene::Save))
        watchBtn->Hide();
}

void UIContinue::OnPayCoin() {
    if (!isOffering) return;
    const int price = MyDebug::GetContinueCost();
    // The hero is revived only if the coins were really taken. A refusal leaves the offer open and
    // the countdown running.
    if (!IsAvailable() || !MyDebug::ChangeCoin(-price, true)) return payCoinBtn->Error();
    isSave = true;
    Hide();
    const std::string item = fmt::format("第{}关复活", GameManager::Instance().levelIndex + 1);
    Platform::Current().analytics.ItemPurchase(item, 1, price);
}

void UIContinue::OnWatch() {
    if (!isOffering) return;
    willWatchAds = isSave = true;
    MyDebug::ShowMsg(MyDebug::Text("adlater"));
    Hide();
}

void UIContinue::OnHide(Sequence /*sequence*/) {
    // Cleared first, so that a tap during the slide out can neither charge the price nor change an
    // outcome already settled.
    isOffering = false;
    // A revived hero needs the touches at once.
    rootCanvasGroup->blocksRaycasts = false;
    if (isSave)
        TheHero().Save();
    else
        EndRun();
    // After a tap on a button the countdown is still running, and its end would call Hide again.
    countdown->Stop();
}
