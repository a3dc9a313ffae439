#pragma once

#include <functional>

#include "core/base/Singleton.h"
#include "platform/analytics/Analytics.h"

/// What the player did. The comments list the arguments that are reported; an event without one reports nothing.
enum class LogEvent {
    Register = 101,  ///< To the China build's channel only.
    Login,           ///< Likewise.
    Logout,

    RunStart = 201,
    RunStop,
    Hurt,
    MissionDone,
    Revive,           ///< Player level.
    MissionComplete,  ///< Mission id, runs.
    StagePlay,        ///< Level number, hero id.
    StageClear,       ///< Level number, hero id.

    UIEnter = 301,
    UIExit,
    ButtonClick,

    GetCostume = 402,  ///< Costume id, fragments.
    OpenChest,         ///< Hero id.
    LevelUp,           ///< Player level.
    UpgradeAbility,    ///< Hero id x 100 + attribute.
    UpgradeCostume,
    TutorialDone,     ///< Reported without arguments.
    UnlockHero,       ///< Hero id.
    AddStamina,       ///< Player level.
    Watch,            ///< Placement, player level.
    WatchSucc,        ///< Placement, player level, message.
    WatchFail,        ///< Likewise.
    WatchFinish,      ///< Likewise.
    WatchReward,      ///< Likewise.
    WatchRewardFail,  ///< Likewise.
    GetGift,          ///< Player level, gifts taken.
    WatchBak,         ///< Player level.

    CoinChange = 501,
    Rate,  ///< Rating, player level.
};

/// Turns the game's events into reports to the analytics service.
class LogManager : public PersistentSingleton<LogManager> {
public:
    /// Each argument is an int or a string. Too few of them is an error in the log, and nothing is sent.
    static void Log(LogEvent logEvent, const std::vector<AnalyticsValue>& args = {});
};

/// Who is also told of some events on the China build: the channel's front, which knows what the channel hears.
struct ChannelEvents : Service {
    std::function<void(LogEvent)> tell;
};

/// A count as it is reported: exact up to 20, then rounded up to tens, and 110 for anything above 100.
constexpr int SteppedCount(int count) {
    return count <= 20 ? count : std::min((count + 9) / 10 * 10, 110);
}
