/*
 * Checks the screen for states that contradict each other or the save. Check is meant for repeated
 * calls while frames run, since it compares the game's time with that of the call before.
 * CheckAtRest runs frames itself before it compares the labels.
 */
#include "playtest/session/ScreenAudit.h"

#include "core/state/RuntimeData.h"
#include "engine/text/Format.h"
#include "engine/widgets/Label.h"
#include "playtest/session/Screen.h"
#include "ui/panels/UIManager.h"

namespace {

// Both are in seconds of session time, which goes on while the game's own time stands still.
constexpr float longestFreeze = 8;
constexpr float longestFlight = 6;

/// A page on its way out is not.
bool IsOpen(const SceneObject& page) {
    const CanvasGroup* group = page.Get<CanvasGroup>();
    return page.IsActive() && (!group || group->interactable);
}

void CheckMainPages() {
    const UIManager* ui = UIManager::Existing();
    if (!ui) return;
    std::vector<std::string> open;
    for (const Ref<UIBase>& page : ui->UIPages)
        if (page->isMainPage && IsOpen(page->Object())) open.push_back(page->Object().name);
    if (open.size() > 1) throw std::runtime_error(fmt::format("{} and {} are both open", open[0], open[1]));
}

bool IsShown(std::string_view path) {
    return !Screen::FindAll(path).empty();
}

bool WaitsForPlayer() {
    constexpr std::string_view panels[] = {"UIPause", "UIContinue", "UITutorial", "DesktopDialog"};
    return std::ranges::any_of(panels, IsShown);
}

void CheckLabel(std::string_view path, int saved) {
    // Find throws by itself when the label is not shown.
    const std::string& shown = Screen::Find(path).Need<Label>().Text();
    if (shown != FormatNumber(saved, "n0"))
        throw std::runtime_error(fmt::format("{} shows {}, but {} is saved", path, shown, saved));
}

}  // namespace

void ScreenAudit::Check() {
    CheckMainPages();
    const bool hasMoved = std::exchange(gameTime, Time::Now()) != Time::Now();
    // A panel that waits for the player restarts the count, so after it closes the game has the
    // full 8 seconds to move again.
    if (hasMoved || WaitsForPlayer()) lastMoving = session.Elapsed();
    if (session.Elapsed() - lastMoving > longestFreeze) throw std::runtime_error("the game is frozen");
}

void ScreenAudit::CheckAtRest() {
    // Coins still in flight may not show in the label yet, although they are saved.
    session.Wait(longestFlight);
    if (Time::Scale() != 1) throw std::runtime_error("time runs at the wrong speed");
    if (!Screen::TouchablePoint("UIHome/StartButton")) return;  // A guide or a card has come meanwhile.
    CheckLabel("UIPlayer/Coins/Label", RuntimeData::Instance().coin);
    CheckLabel("UIPlayer/Level/Icon/Label", RuntimeData::Instance().level);
}
