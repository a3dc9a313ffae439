#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "platform/Platform.h"
#include "platform/save/SaveDatabase.h"
#include "services/desktop/DesktopDialog.h"
#include "services/desktop/DesktopServices.h"
#include "services/social/SocialManager.h"

namespace {

constexpr int endlessBoard = 10'000;
constexpr int mostStoryBoards = 999;

constexpr const char* fileName = "leaderboards.db";

std::optional<std::int64_t> Best(const SaveStore& bests, const std::string& id) {
    return ParseNumber<std::int64_t>(bests.Load(id).value_or(""));
}

void Improve(SaveStore& bests, const std::string& id, std::int64_t value) {
    if (Best(bests, id) < value) bests.Save(id, std::to_string(value));
}

}  // namespace

// Making the file takes several waits for the disk, which neither a frame nor the end of a run may have. A thread of
// its own makes it, and the store opens it a few frames later, when opening it waits for nothing.
void LocalLeaderboards::SignIn(std::function<void(bool)> answer) {
    if (!made.valid()) {
        made = std::async(std::launch::async, [path = Platform::Current().folder.File(fileName)] {
                   try {
                       const SaveDatabase making(path);
                   } catch (const SaveDatabase::Error&) {
                       // The store says why when it opens the file.
                   }
               }).share();
        OpenOnceMade();
    }
    BetweenFrames::Post([this, answer = std::move(answer)] { answer(isSignedIn = true); });
}

void LocalLeaderboards::OpenOnceMade() {
    BetweenFrames::Post([this] {
        if (made.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return OpenOnceMade();
        Bests();
    });
}

SaveStore& LocalLeaderboards::Bests() {
    if (made.valid()) made.wait();
    return Platform::Current().Store(fileName);
}

void LocalLeaderboards::ReportScore(std::int64_t score, const std::string& board) {
    Improve(Bests(), board, score);
}

void LocalLeaderboards::ReportProgress(double percent, const std::string& achievement) {
    Improve(Bests(), achievement, std::llround(percent));
}

void LocalLeaderboards::ShowScreen() {
    DesktopDialog& dialog = DesktopDialog::Open("LeaderboardScreen");
    const SaveStore& bests = Bests();
    const auto addBoard = [&](int number, const std::string& name) {
        if (const auto best = Best(bests, SocialManager::Board(number)))
            dialog.AddItem({name, FormatNumber(*best, "n0")});
    };
    const auto addAchievement = [&](const char* id, std::string_view name) {
        dialog.AddItem({MyDebug::Text(name), fmt::format("{}%", Best(bests, id).value_or(0))});
    };

    addBoard(endlessBoard, MyDebug::Text("board_endless"));
    for (int level = 1; level <= mostStoryBoards; ++level)
        addBoard(level, MyDebug::Text("board_level", std::to_string(level)));
    addAchievement(SocialManager::unlockCharacter, "achievement_hero");
    addAchievement(SocialManager::unlockCostume, "achievement_costume");
}
