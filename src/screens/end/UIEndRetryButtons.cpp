/*
 * Answers the touches on the last screen of a run. Retrying and going home are handed to
 * `UIManager`, and some of the suggestions also leave word in `GameManager` of what the home
 * screen should open with. Watching updates the two counts from which `OffersBackupAdvertisement`
 * decides about later offers.
 */
#include "core/analytics/LogManager.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "engine/widgets/WidgetTweens.h"
#include "screens/end/PlayedLevel.h"
#include "screens/end/Suggestions.h"
#include "screens/end/UIEndRetry.h"
#include "services/ads/AdManager.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/TouchButton.h"

void UIEndRetry::OnRetry() {
    UIManager::Instance().OnRetryRelease();
}

void UIEndRetry::OnWatch() {
    RuntimeData& data = RuntimeData::Instance();
    // Counted before the advertisement is tried, so a touch counts as interest even when none is
    // available.
    data.doubleCount += 1;
    data.showdoubleCount = 0;
    // Has to be asked before the buttons are hidden below, since the backup button's being active
    // tells which offer was showing.
    if (bakwatchAdBtn->Object().IsActive()) LogManager::Log(LogEvent::WatchBak, {data.level.Get()});
    if (AdManager::Instance().WatchAd(EAdScene::Double))
        MyDebug::HideButtons(std::array{bakwatchAdBtn, watchAdBtn});
    else
        MyDebug::ShowMsg(MyDebug::Text("msg_adunavailable"));
}

void UIEndRetry::OnLock() {
    constexpr Color red{1, 0, 0, 1};
    constexpr float blinkTime = 0.1f;
    constexpr int blinkLegs = 6;
    SoundManager::Instance().Play("buzz");
    // Touches are refused while the text blinks, for 6 legs of 0.1 or 0.6 seconds, so that tints
    // cannot overlap. An even number of legs ends on the colour it began with.
    lockBtn->SetEnabledImplementation(false);
    Tint(*unlockCond, red, blinkTime).Yoyo(blinkLegs).OnComplete([this] { lockBtn->SetEnabledImplementation(true); });
    // The level is not null here, because `ChooseButtons` shows the lock only when an open next
    // level exists.
    MyDebug::ShowMsg(Format(MyDebug::Text("msg_threshold"), OpenNextLevel()->starThreshold));
}

void UIEndRetry::OnNotifyGift() {
    UIManager::Instance().OnHome();
}

void UIEndRetry::OnNotifyChest() {
    UIManager::Instance().OnHome();
}

void UIEndRetry::OnNotifyDaily() {
    constexpr int dailyMissionsTab = 0;
    UIManager::Instance().OnHome();
    GameManager::Instance().HomeInitTab = dailyMissionsTab;
}

void UIEndRetry::OnNotifyUpgrade() {
    UIManager::Instance().OnHome();
    // The guide starts on the home screen, and leads to the abilities itself.
    GameManager::Instance().HomeAbilityFirst = !IsAbilityGuideNext();
}
