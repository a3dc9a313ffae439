#pragma once

#include "core/base/Singleton.h"
#include "core/rules/Achievements.h"

/// Leaderboards and achievements, on the iOS build. Before the player is signed in, and on the other builds, every
/// operation does nothing; nothing is kept for later.
class SocialManager : public PersistentSingleton<SocialManager> {
public:
    static constexpr const char* unlockCharacter = "com.quillmoor.rollbumpkins.unlockcharacter";
    static constexpr const char* unlockCostume = "com.quillmoor.rollbumpkins.unlockcostume";
    static std::string Board(int levelNumber);

    static void ReportScore(std::int64_t score, const std::string& id);
    /// In percent.
    static void ReportProgress(double progress, const std::string& id);
    static void ShowLeaderboardUI();
    /// Reports an achievement that the rules granted as complete.
    static void Earned(Achievement achievement);

    void Authenticate();
    void ProcessAuthentication(bool success);

private:
    void OnStart() override { Authenticate(); }

    bool isAuthenticated = false;
};
