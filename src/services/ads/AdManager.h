#pragma once

#include "core/base/Singleton.h"
#include "services/ads/AdPlacements.h"

enum class AdReport;
enum class LogEvent;

/// The game's one way to the advertisement service: what may be offered, and what watching earns.
class AdManager : public PersistentSingleton<AdManager> {
public:
    /// Whether the placement may be offered now.
    bool CanWatch(EAdScene adScene) const;
    /// True when the service has been asked to show it. It does not apply the rules of `CanWatch`; a request while
    /// another advertisement is under way replaces it, and the reports that follow are taken as the new one's.
    bool WatchAd(EAdScene adScene);
    void PreloadAd();

private:
    void OnFirstCreate() override;
    void OnFrame() override;

    bool IsUnrewardedAdDue() const;
    void OnReport(AdReport report, const std::string& message);
    void End(bool isEarned);
    void Reward(EAdScene adScene);
    void LogStep(LogEvent step, const std::string& message) const;

    EAdScene stat = EAdScene::None;  ///< What is being shown.
    bool isReward = false;
    float timer = 0;  ///< Play time since the launch or the last advertisement.
    float unsavedTime = 0;
    int preloadRetry = 0;
};
