#pragma once

#include <future>

#include "platform/outside/AdService.h"
#include "platform/outside/ChannelSdk.h"
#include "platform/outside/Leaderboards.h"
#include "platform/outside/Sharing.h"
#include "platform/save/SaveStore.h"

struct Settings;

// What stands in on a desktop for the services of a phone. Each really answers, and says what it is.

/// Plays a short placeholder for any placement that has a name.
class PlaceholderAds final : public AdService {
public:
    void Initialise(const std::string&) override {}
    void Preload() override;
    bool CanShow(const std::string& placement) const override { return isLoaded && !placement.empty(); }
    void Show(const std::string& placement) override;

private:
    bool isLoaded = false;
};

/// Logs in as this data folder's player, and moves no money. Role data goes to the analytics file.
class LocalChannel final : public ChannelSdk {
public:
    void Login() override;
    void Pay(const Payment& payment) override;
    void SubmitRoleData(const RoleData& role) override;

private:
    void AskToLogIn(std::string note);
};

/// Keeps the player's own bests in a file of the data folder.
class LocalLeaderboards final : public Leaderboards {
public:
    void SignIn(std::function<void(bool)> answer) override;
    bool IsSignedIn() const override { return isSignedIn; }
    void ReportScore(std::int64_t score, const std::string& board) override;
    void ReportProgress(double percent, const std::string& achievement) override;
    void ShowScreen() override;

private:
    /// Waits for the file only while its own thread is still making it, which is over long before a run ends.
    SaveStore& Bests();
    void OpenOnceMade();

    bool isSignedIn = false;
    std::shared_future<void> made;
};

/// Whichever platform is chosen, hands the picture to the desktop for the player to post.
class DesktopSharing final : public Sharing {
public:
    void ShowPlatformMenu(const std::vector<SharePlatform>& platforms, const Content& content, Vec2 at) override;

private:
    int requests = 0;
};

/// A desktop has no advertisement account, so each rewarded placement that the settings leave without an id is given
/// one that the placeholder plays. The unrewarded one plays only with an id of its own, since it holds up a run's end.
void GiveStandInPlacements(Settings& settings);

inline void ProvideDesktopServices() {
    App().Provide<AdService>(std::make_unique<PlaceholderAds>());
    App().Provide<ChannelSdk>(std::make_unique<LocalChannel>());
    App().Provide<Leaderboards>(std::make_unique<LocalLeaderboards>());
    App().Provide<Sharing>(std::make_unique<DesktopSharing>());
}
