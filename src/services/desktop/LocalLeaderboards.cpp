#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "platform/Platform.h"
#include "services/desktop/DesktopDialog.h"
#include "services/desktop/DesktopServices.h"
#include "services/social/SocialManager.h"

namespace {

constexpr int endlessBoard = 10'000;
constexpr int mostStoryBoards = 999;

SaveStore& Bests() {
    return Platform::Current().Store("leaderboards.db");
}

std::optional<std::int64_t> Best(const std::string& id) {
    return ParseNumber<std::int64_t>(Bests().Load(id).value_or(""));
}

void Improve(const std::string& id, std::int64_t value) {
    if (Best(id) < value) Bests().Save(id, std::to_string(value));
}

}  // namespace

void LocalLeaderboards::SignIn(std::function<void(bool)> answer) {
    Bests();  // Opening the file takes a few waits for the disk, which the end of a run must not have.
    BetweenFrames::Post([this, answer = std::move(answer)] { answer(isSignedIn = true); });
}

void LocalLeaderboards::ReportScore(std::int64_t score, const std::string& board) {
    Improve(board, score);
}

void LocalLeaderboards::ReportProgress(double percent, const std::string& achievement) {
    Improve(achievement, std::llround(percent));
}

void LocalLeaderboards::ShowScreen() {
    DesktopDialog& dialog = DesktopDialog::Open("LeaderboardScreen");
    const auto addBoard = [&dialog](int number, const std::string& name) {
        if (const auto best = Best(SocialManager::Board(number))) dialog.AddItem({name, FormatNumber(*best, "n0")});
    };
    const auto addAchievement = [&dialog](const char* id, std::string_view name) {
        dialog.AddItem({MyDebug::Text(name), fmt::format("{}%", Best(id).value_or(0))});
    };

    addBoard(endlessBoard, MyDebug::Text("board_endless"));
    for (int level = 1; level <= mostStoryBoards; ++level)
        addBoard(level, MyDebug::Text("board_level", std::to_string(level)));
    addAchievement(SocialManager::unlockCharacter, "achievement_hero");
    addAchievement(SocialManager::unlockCostume, "achievement_costume");
}
