/*
 * Passes the opening of the home scene on to `ScreenAnswers`, and starts a guide that is due.
 */
#include "core/rules/Constants.h"
#include "core/rules/Guides.h"
#include "core/state/RuntimeData.h"
#include "ui/panels/ScreenAnswers.h"
#include "ui/panels/TutorialBase.h"
#include "ui/panels/UIManager.h"

namespace {

std::optional<int> DueGuide() {
    // The order is the priority: when both are due, the costume guide goes first.
    for (const int guide : {MyDebug::guideCostumeIndex, MyDebug::guideAbilityIndex}) {
        if (MyDebug::IsGuide(guide)) return guide;
    }
    return std::nullopt;
}

}  // namespace

void UIManager::ShowHomeScene() {
    ScreenAnswers::Get().showHomeScene(*this);
}

void UIManager::CheckGuide() {
    const std::optional<int> guide = DueGuide();
    if (!guide) return;
    currGuideIndex = *guide;
    // Without a tutorial panel nothing is shown, so the guide is not recorded as finished either.
    if (!tutorial) return;
    tutorial->Show();
    auto& finished = RuntimeData::Instance().guideFinishedList;
    finished->push_back(*guide);
    // Saved as soon as the guide is shown, not when the player completes it.
    finished.Save();
}
