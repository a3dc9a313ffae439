#pragma once

#include <functional>

#include "core/enums/ERewardType.h"
#include "engine/app/Application.h"
#include "engine/app/Service.h"

class PlayerBar;
class UIManager;

/// What the interface asks of the missions, the services and the screens, which come after it. The game fills these
/// in as it starts.
struct ScreenAnswers : Service {
    /// The scene's player bar. Throws where there is none.
    std::function<PlayerBar&()> playerBar;
    /// Opens the home scene's page that the run's flow asks for.
    std::function<void(UIManager& ui)> showHomeScene;
    /// The home scene is to come back on the page that it shows, with the options over it.
    std::function<void()> keepHomePage;

    // The end of a run

    std::function<void()> hidePlayPanel;
    /// Starts the advertisement that a continue owes, or else one that is due. False when none starts.
    std::function<bool()> startAdvertisement;
    /// Whether the end screen's button for the next level is disabled.
    std::function<bool()> isNextBarred;
    /// Whether the story level after the one that is being played is open.
    std::function<bool()> isNextLevelOpen;
    /// Spends the stamina that a run costs. False, with the stamina panel open, when there is too little.
    std::function<bool(bool isEndless)> payForRun;

    // Rewards and settings

    /// Grants the rewards of the player levels that were left on the way from `oldLevel` to the present one.
    std::function<void(int oldLevel)> giveLevelRewardsSince;
    /// Shows a reward card.
    std::function<void(ERewardType type, int param)> showReward;
    std::function<void()> showLeaderboard;
    /// Forgets the missions that are under way.
    std::function<void()> resetMissions;

    static ScreenAnswers& Get() { return App().Use<ScreenAnswers>(); }
};
