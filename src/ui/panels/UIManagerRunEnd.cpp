/*
 * Handles what follows a run: the end screens and the ways out of them. Retry, next, leave and
 * home finish by activating the loading cover, after which `IsLeaving` is true and further taps on
 * them are refused. Retry and next also ask `ScreenAnswers` for the price of a run, and do nothing
 * more when it is not paid.
 */
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "sound/SoundManager.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/ScreenAnswers.h"
#include "ui/panels/UILoading.h"
#include "ui/panels/UIManager.h"
#include "ui/toasts/Toasts.h"
#include "ui/widgets/TouchButton.h"

namespace {

constexpr int heroesTab = 1;

// A level that is not open yet gets just a message; one that is open but barred to the player gets
// a buzz as well.
void ExplainNoNextLevel() {
    if (!ScreenAnswers::Get().isNextLevelOpen()) {
        MyDebug::ShowMsg(MyDebug::Text("msg_stageunavailable"));
        return;
    }
    SoundManager::Instance().Play("buzz");
    MyDebug::ShowMsg(MyDebug::Text("msg_cannotnext"));
}

void Leave(UILoading& loading) {
    RuntimeData::Instance().CompletedMissionList().clear();
    // Comes last, because activating the cover starts the departure; the scene index has to be set
    // by then.
    loading.Object().SetActive(true);
}

void LeaveForHome(UILoading& loading) {
    loading.SetSceneIndex(MyDebug::HomeSceneIndex);
    Leave(loading);
}

}  // namespace

void UIManager::ShowRetry(float delay) {
    ScreenAnswers::Get().hidePlayPanel();
    if (delay <= 0) return DoShowRetry(true);
    NewSequence().InsertCallback(delay, [this] { DoShowRetry(true); });
}

void UIManager::DoShowRetry(bool checkAds) {
    // If an advertisement starts, the end screens stay closed; a call with `checkAds` false opens
    // them without asking again.
    if (checkAds && ScreenAnswers::Get().startAdvertisement()) return;
    retry->SetActive(true);
}

void UIManager::HideRetry() {
    retry->SetActive(false);
}

bool UIManager::OnRetryRelease() {
    // The order matters: a second tap stops at `IsLeaving` and is not charged again.
    if (loading->IsLeaving() || !ScreenAnswers::Get().payForRun(MyDebug::IsEndlessLevel())) return false;
    RunAnswers::Get().abandonRun();
    Leave(*loading);
    HideRetry();
    return true;
}

void UIManager::OnNext() {
    if (loading->IsLeaving()) return;
    if (ScreenAnswers::Get().isNextBarred()) return ExplainNoNextLevel();
    const bool isEndless = MyDebug::IsEndlessLevel();
    // Payment is the last check, so a barred level costs nothing, and the next level is chosen
    // just when the run is paid for. An endless level has no successor and is loaded again.
    if (!ScreenAnswers::Get().payForRun(isEndless)) return;
    if (!isEndless) RunAnswers::Get().chooseNextLevel();
    Leave(*loading);
}

void UIManager::OnLeave() {
    if (loading->IsLeaving()) return;
    const RunAnswers& run = RunAnswers::Get();
    run.abandonRun();
    run.killPlayer(0, true);
    LeaveForHome(*loading);
}

void UIManager::OnHome() {
    if (loading->IsLeaving()) return;
    LeaveForHome(*loading);
    RunAnswers::Get().openHomeOn(heroesTab);
}

void UIManager::OnReplay() {
    RunAnswers::Get().retry();
}
