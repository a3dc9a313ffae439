/*
 * Asks the advertisement service for a show and turns its reports into log entries, retries and
 * payouts. `WatchAd` notes the scene in `stat`; the reports arrive through the handler that
 * `PreloadAd` installs, and `OnReport` hands the end of a show to `End`. A reward is noted when it
 * is granted but paid when the advertisement closes. Two clocks, one kept in the save and one for
 * this launch, decide when an advertisement without a reward is due, and both stand still while
 * `stat` names a scene.
 */
#include "services/ads/AdManager.h"

#include "actors/score/CoinManager.h"
#include "core/analytics/LogManager.h"
#include "core/rules/Dates.h"
#include "core/rules/Economy.h"
#include "core/rules/Tuning.h"
#include "core/save/SaveTransaction.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionManager.h"
#include "platform/Platform.h"
#include "platform/outside/AdService.h"
#include "run/flow/GameManager.h"
#include "services/store/ServiceAnswers.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(AdManager);

namespace {

constexpr int leastPlayerLevel = 2;
constexpr int mostPreloadRetries = 3;
constexpr float playTimeSaveInterval = 10;

/// In the order of `AdReport`.
constexpr std::string_view logPrefixes[] = {
    "PreloadAdSuccessCallback", "PreloadAdFailedCallback", "CPAdLoadedCallback",     "VideoAdLoadedCallback",
    "AdShowSuccessCallback",    "AdShowFailedCallback",    "AdCompleteCallback",     "AdCloseCallback",
    "AdClickCallback",          "AdRewardSuccessCallback", "AdRewardFailedCallback",
};

AdService& Ads() {
    return App().Use<AdService>();
}

void DoubleRunCoins() {
    // With 40 coins from the run and a star reward of 10, another 50 are given.
    const int amount = CoinManager::Instance().Coins() + CoinManager::Instance().missionCoins;
    MyDebug::ChangeCoin(amount, false);
    UIManager::Instance().RewardCoins(amount);
    Platform::Current().analytics.Reward(amount,
                                         fmt::format("第{0}关双倍金币", GameManager::Instance().levelIndex + 1));
}

void AddStamina() {
    const int amount = MyDebug::Hardcode("staminaadd");
    MyDebug::ChangeStamina(amount);
    UIManager::Instance().RewardStamina(amount);
}

void ReplaceMission() {
    MissionManager::Instance().ReplaceEndlessMission();
    ServiceAnswers::Get().refreshReplacedMission();
}

}  // namespace

void AdManager::OnFirstCreate() {
    Ads().Initialise(GetAdAppID());
    PreloadAd();
}

void AdManager::PreloadAd() {
    // Installed before the preload is asked for, so that its first report is heard.
    Ads().onReport = [this, owner = Owner(*this)](AdReport report, const std::string& message) {
        owner.Run([&] { OnReport(report, message); });
    };
    Ads().Preload();
}

void AdManager::OnFrame() {
    if (stat != EAdScene::None) return;
    timer += Time::Delta();
    unsavedTime += Time::Delta();
    // The saved clock moves in steps of a little over ten seconds rather than with each frame; the
    // rest waits in `unsavedTime`.
    if (unsavedTime > playTimeSaveInterval) RuntimeData::Instance().vidtimer += std::exchange(unsavedTime, 0.0f);
}

bool AdManager::CanWatch(EAdScene adScene) const {
    if (adScene == EAdScene::DoubleGift || RuntimeData::Instance().level < leastPlayerLevel) return false;
    if (adScene == EAdScene::Ads && !IsUnrewardedAdDue()) return false;
    return Ads().CanShow(GetAdSceneStr(adScene));
}

bool AdManager::IsUnrewardedAdDue() const {
    RuntimeData& data = RuntimeData::Instance();
    // `vidtimer` carries over from earlier launches and `timer` does not, so play time saved
    // before is not enough by itself.
    const bool hasPlayedEnough = data.vidtimer >= static_cast<float>(MyDebug::Hardcode("vidtimeaccu")) &&
                                 timer >= static_cast<float>(MyDebug::Hardcode("vidtimesincestart"));
    const bool hasPaid = data.shopitem > 0 || data.freeSave == 1 || data.infiniteStamina == 1;
    return hasPlayedEnough && !hasPaid && MyDebug::IsTimePassed(data.vidmasktime);
}

bool AdManager::WatchAd(EAdScene adScene) {
    if (adScene == EAdScene::None || adScene == EAdScene::HeroTrial || adScene == EAdScene::Item) return false;
    const std::string placement = GetAdSceneStr(adScene);
    if (!Ads().CanShow(placement)) return false;

    // A show that never reports back must not hold up every later one, so a new request takes the place of the last.

    stat = adScene;
    // A grant reported after `Closed` leaves the flag set, and it must not pay for this show. The
    // scene and the flag are both set before `Show`, so that reports find the new state.
    isReward = false;
    Ads().Show(placement);
    LogManager::Log(LogEvent::Watch, {std::string(EnumName(stat)), RuntimeData::Instance().level.Get()});
    return true;
}

void AdManager::OnReport(AdReport report, const std::string& message) {
    Log::Info("{} : {}", logPrefixes[static_cast<int>(report)], message);
    switch (report) {
    case AdReport::PreloadFailed:
        // The count is not set back, so the manager retries three times in its life and lets a
        // fourth failure go.
        if (preloadRetry == mostPreloadRetries) return;
        ++preloadRetry;
        return Ads().Preload();
    case AdReport::ShowSucceeded:
        // Starts both clocks again, whether or not the advertisement goes on to earn something.
        RuntimeData::Instance().vidtimer = timer = unsavedTime = 0;
        return LogStep(LogEvent::WatchSucc, message);
    // Logged before `End`, which clears the scene that the entry names.
    case AdReport::ShowFailed: LogStep(LogEvent::WatchFail, message); return End(false);
    case AdReport::RewardGranted: isReward = true; return LogStep(LogEvent::WatchReward, message);
    case AdReport::RewardFailed: return LogStep(LogEvent::WatchRewardFail, message);
    case AdReport::Finished: return LogStep(LogEvent::WatchFinish, message);
    case AdReport::Closed: return End(isReward);
    default: return;
    }
}

void AdManager::End(bool isEarned) {
    // Cleared before anything is paid, so a second report of the end finds `None` and pays
    // nothing.
    const EAdScene shown = std::exchange(stat, EAdScene::None);
    isReward = false;
    if (shown == EAdScene::Save || shown == EAdScene::Ads) UIManager::Instance().DoShowRetry(false);
    if (isEarned && shown != EAdScene::None && shown != EAdScene::Ads) Reward(shown);
}

void AdManager::Reward(EAdScene adScene) {
    // Lives to the end of the method, so that the payout and the new mask time fall within one
    // transaction.
    const SaveTransaction transaction;
    if (adScene == EAdScene::Double) DoubleRunCoins();
    if (adScene == EAdScene::Stamina) AddStamina();
    if (adScene == EAdScene::Replace) ReplaceMission();
    // An earned advertisement, `Save` included, also holds back the unrewarded one until this time
    // has passed.
    RuntimeData::Instance().vidmasktime = AddSeconds(MyDebug::Now(), MyDebug::Hardcode("vidmasktime"));
}

void AdManager::LogStep(LogEvent step, const std::string& message) const {
    const int level = RuntimeData::Instance().level;
    LogManager::Log(step, {std::string(EnumName(stat)), level, message.empty() ? "null" : message});
}
