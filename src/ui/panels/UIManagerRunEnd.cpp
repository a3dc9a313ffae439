#include "actors/hero/PlayerController.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "run/flow/GameManager.h"
#include "screens/end/PlayedLevel.h"
#include "screens/end/UIEndRetry.h"
#include "screens/loading/RunPrice.h"
#include "screens/run/UIContinue.h"
#include "screens/run/UIPlay.h"
#include "services/ads/AdManager.h"
#include "sound/SoundManager.h"
#include "ui/panels/UILoading.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/TouchButton.h"

namespace {

constexpr int heroesTab = 1;

/// Starts the advertisement that a continue owes, or else one that is due. A run that was continued is spared that.
bool StartAdvertisement() {
    UIContinue& offer = *UIContinue::Instance();
    AdManager& ads = AdManager::Instance();
    if (!offer.willWatchAds) return !offer.IsSave() && ads.CanWatch(EAdScene::Ads) && ads.WatchAd(EAdScene::Ads);
    if (!ads.WatchAd(EAdScene::Save)) return false;
    offer.willWatchAds = false;
    return true;
}

void ExplainNoNextLevel() {
    if (!OpenNextLevel()) {
        MyDebug::ShowMsg(MyDebug::Text("msg_stageunavailable"));
        return;
    }
    SoundManager::Instance().Play("buzz");
    MyDebug::ShowMsg(MyDebug::Text("msg_cannotnext"));
}

/// A run that no longer counts as started is not saved by the load.
void AbandonRun() {
    GameManager::Instance().isGameStarted = false;
    TheHero().SetEnabled(false);
    TheHero().Object().SetActive(false);
}

void Leave(UILoading& loading) {
    RuntimeData::Instance().CompletedMissionList().clear();
    loading.Object().SetActive(true);
}

void LeaveForHome(UILoading& loading) {
    loading.SetSceneIndex(MyDebug::HomeSceneIndex);
    Leave(loading);
}

}  // namespace

void UIManager::ShowRetry(float delay) {
    UIPlay::Instance()->Hide();
    if (delay <= 0) return DoShowRetry(true);
    NewSequence().InsertCallback(delay, [this] { DoShowRetry(true); });
}

void UIManager::DoShowRetry(bool checkAds) {
    if (checkAds && StartAdvertisement()) return;
    retry->SetActive(true);
}

void UIManager::HideRetry() {
    retry->SetActive(false);
}

bool UIManager::OnRetryRelease() {
    if (loading->IsLeaving() || !MyDebug::PayForRun(MyDebug::IsEndlessLevel())) return false;
    AbandonRun();
    Leave(*loading);
    HideRetry();
    return true;
}

void UIManager::OnNext() {
    if (loading->IsLeaving()) return;
    if (UIEndRetry::Instance()->nextBtn->IsButtonDisabled()) return ExplainNoNextLevel();
    const bool isEndless = MyDebug::IsEndlessLevel();
    if (!MyDebug::PayForRun(isEndless)) return;
    if (!isEndless) ++GameManager::Instance().levelIndex;
    Leave(*loading);
}

void UIManager::OnLeave() {
    if (loading->IsLeaving()) return;
    AbandonRun();
    GameManager::Instance().KillPlayer(0, true);
    LeaveForHome(*loading);
}

void UIManager::OnHome() {
    if (loading->IsLeaving()) return;
    LeaveForHome(*loading);
    GameManager::Instance().HomeInitTab = heroesTab;
    GameManager::Instance().HomeAbilityFirst = false;
}

void UIManager::OnReplay() {
    GameManager::Instance().Retry();
}
