/*
 * Shows a mission notification as a panel with a single row. The current message carries the
 * mission id as text, and 0 stands for all missions done. That news hides itself after a while,
 * whereas an unfinished mission stays until MissionComplete is called.
 */
#include "screens/missions/UIMissionNotify.h"

#include "missions/model/MissionManager.h"
#include "screens/missions/UIMissionPanel.h"
#include "ui/panels/UINotification.h"
#include "ui/widgets/Highlights.h"

AUTHORABLE(UIMissionNotify);

namespace {

constexpr float allDoneTime = 3;
constexpr float completeTime = 1;

}  // namespace

void UIMissionNotify::Describe(Type<UIMissionNotify>& type) {
    type.Base<UIBase>().Required("missionRoot", &UIMissionNotify::missionRoot);
}

int UIMissionNotify::NotifiedMission() {
    const std::string& message = UINotification::Instance().GetData(ENotifyType::Mission).currMessage;
    if (const std::optional<int> id = ParseNumber<int>(message)) return *id;
    // Shown as news that every mission is done, which hides itself.
    Log::Error("the mission notification \"{}\" names no mission", message);
    // Text that is not a number is thus treated as the all-done news, which does not stay on the
    // screen.
    return 0;
}

void UIMissionNotify::UpdateView(Sequence sequence) {
    UIMissionPanel::Hide(missionPanel);
    missionPanel = UIMissionPanel::Show(EMissionPanelType::Notify, *missionRoot);

    const int id = NotifiedMission();
    if (id == 0) sequence.AppendInterval(allDoneTime).AppendCallback([this] { Hide(); });
    // A mission may already be done when its notification opens. The panel must exist by now,
    // because MissionComplete takes the row from it.
    if (MissionManager::Instance().IsMissionDone(id)) MissionComplete();
}

void UIMissionNotify::MissionComplete() {
    NewSequence().AppendInterval(completeTime).AppendCallback([this] { Hide(); });
    UIMissionItemEx& row = *missionPanel->MissionItems().at(0);
    // Drawing the row again with its own id picks up the finished state before the flash.
    row.UpdateView(row.missionid);
    MyDebug::HighlightMasks({&row.fullMask, 1}, 0, 0.45f, 1.5f, "", false);
}
