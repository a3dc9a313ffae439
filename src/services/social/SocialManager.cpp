/*
 * Passes scores and achievements on to the Leaderboards service, on iOS and while that service
 * says the player is signed in. IsAvailable asks afresh on each call; `isAuthenticated` plays no
 * part in it and only keeps Authenticate from signing in again.
 */
#include "services/social/SocialManager.h"

#include "core/rules/Build.h"
#include "platform/outside/Leaderboards.h"

AUTHORABLE(SocialManager);

namespace {

Leaderboards& Boards() {
    return App().Use<Leaderboards>();
}

bool IsAvailable() {
    return MyDebug::IsIOS() && Boards().IsSignedIn();
}

}  // namespace

std::string SocialManager::Board(int levelNumber) {
    return fmt::format("com.quillmoor.rollbumpkins.leaderboardscore{0}", levelNumber);
}

void SocialManager::ReportScore(std::int64_t score, const std::string& id) {
    if (IsAvailable()) Boards().ReportScore(score, id);
}

void SocialManager::ReportProgress(double progress, const std::string& id) {
    if (IsAvailable()) Boards().ReportProgress(progress, id);
}

void SocialManager::Earned(Achievement achievement) {
    // Anything other than FirstHero is reported as the costume achievement.
    ReportProgress(100, achievement == Achievement::FirstHero ? unlockCharacter : unlockCostume);
}

void SocialManager::ShowLeaderboardUI() {
    if (IsAvailable()) Boards().ShowScreen();
}

void SocialManager::Authenticate() {
    if (isAuthenticated || !MyDebug::IsIOS()) return;
    // The answer can come after this call has returned, so it goes through an Owner of this object
    // instead of calling it directly.
    Boards().SignIn([this, owner = Owner(*this)](bool success) { owner.Run([&] { ProcessAuthentication(success); }); });
}

void SocialManager::ProcessAuthentication(bool success) {
    Log::Info("{}", success ? "Authenticated, checking achievements" : "Failed to authenticate");
    // Once true it stays true: a later failure does not undo an earlier success.
    isAuthenticated = isAuthenticated || success;
}
