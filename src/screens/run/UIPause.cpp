/*
 * Stops the run while the panel is up and starts it again after a count. UpdateView puts up the
 * missions, freezes the game and swaps the run's overlay for the player bar; OnHide swaps them
 * back at once but leaves the game paused until the countdown calls Resume. That countdown belongs
 * to UIManager, not to the panel, so pausing again has to stop it first. Retrying and leaving go
 * through UIManager too, and report the run as failed.
 */
#include "screens/run/UIPause.h"

#include "platform/Platform.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunReport.h"
#include "screens/missions/UIMissionPanel.h"
#include "screens/player/UIPlayer.h"
#include "screens/run/UIPlay.h"
#include "ui/panels/UILoading.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UINotification.h"
#include "ui/toasts/UIMsgText.h"
#include "ui/widgets/Countdown.h"

AUTHORABLE(UIPause);

namespace {

constexpr int resumeCounts = 3;
constexpr float countTime = 0.7f;
constexpr float notificationFadeTime = 0.1f;

void Pause() {
    UIManager& ui = UIManager::Instance();
    // A resume may still be counting, and would set the game going behind the panel.
    ui.countdown->Stop();
    ui.countdown->text->SetText("");
    GameManager::Instance().Pause();
    ui.isPaused = true;
}

/// They would stand still on top of the panel.
void DismissToasts() {
    for (UIMsgText* toast : UIManager::Instance().rootTransform->Object().GetAllInChildren<UIMsgText>())
        toast->Dismiss();
}

void Resume() {
    GameManager::Instance().UnPause();
    UIManager::Instance().isPaused = false;
}

void ReportAbandoned(const std::string& cause) {
    Platform::Current().analytics.MissionFailed(LevelMissionName(), cause);
}

}  // namespace

void UIPause::Describe(Type<UIPause>& type) {
    type.Base<UIBase>().Required("missionRoot", &UIPause::missionRoot).Field("leaveBtn", &UIPause::leaveBtn);
    type.Field("resumeBtn", &UIPause::resumeBtn);
    type.Operation("OnRetry", &UIPause::OnRetry).Operation("OnLeave", &UIPause::OnLeave);
}

void UIPause::UpdateView(Sequence /*sequence*/) {
    // A pause during the count finds the last panel still up, as it is removed only when the count
    // ends.
    RemoveMissionPanel();
    missionPanel = UIMissionPanel::Show(EMissionPanelType::Play, missionRoot->Object());
    // OnHide switched the touches off, so each showing has to switch them on again.
    rootCanvasGroup->blocksRaycasts = true;
    UIPlayer::Instance()->Show();
    UIPlayer::Instance()->staminaRoot->SetActive(true);

    Pause();
    DismissToasts();
    UIPlay::Instance()->Hide();
    UINotification::Instance().Fade(0, notificationFadeTime);
}

void UIPause::OnHide(Sequence sequence) {
    rootCanvasGroup->blocksRaycasts = false;
    UIPlayer::Instance()->Hide();
    UIManager::Instance().countdown->Do(resumeCounts, Resume, 0, countTime);
    UIPlay::Instance()->Show();
    UINotification::Instance().Fade(1, notificationFadeTime);
    // Three counts of 0.7 seconds make 2.1, so the missions go at about the moment the game moves
    // again.
    sequence.InsertCallback(resumeCounts * countTime, [this] { RemoveMissionPanel(); });
}

void UIPause::RemoveMissionPanel() {
    // The field is emptied in the same step, so a second call passes null and not a panel already
    // hidden.
    UIMissionPanel::Hide(std::exchange(missionPanel, nullptr));
}

void UIPause::OnRetry() {
    // Reported only if the retry was accepted; a refused one leaves the run going.
    if (UIManager::Instance().OnRetryRelease()) ReportAbandoned("中途重玩");
}

void UIPause::OnLeave() {
    UIManager& ui = UIManager::Instance();
    // Further taps while the scene is being left would report the same run again.
    if (ui.loading->IsLeaving()) return;
    ReportAbandoned("中途退出");
    ui.OnLeave();
}
