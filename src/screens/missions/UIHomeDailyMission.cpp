/*
 * Keeps the daily mission panel, the claim mark and the first home tab in step with the saved
 * records. OnStart only subscribes to two messages; each of them runs UpdateView, which builds the
 * panel the first time and refreshes the same one later.
 */
#include "screens/missions/UIHomeDailyMission.h"

#include "core/events/MsgType.h"
#include "core/rules/Dates.h"
#include "core/state/RuntimeData.h"
#include "platform/Platform.h"
#include "platform/time/Clock.h"
#include "screens/home/UIHome.h"
#include "screens/home/UIHomeTab.h"
#include "screens/missions/UIMissionPanel.h"

AUTHORABLE(UIHomeDailyMission);

namespace {

/// The day of the month, or a tick once nothing is left to do or to claim.
void ShowDay(UIHomeTab& tab) {
    // With an empty list all_of is true, so the tick shows. With two of three rewards claimed, the
    // day number stays.
    const bool isAllClaimed =
        std::ranges::all_of(*RuntimeData::Instance().dailyMissionList, &MissionSaveData::rewarded);
    tab.tabInnerText->SetText(std::to_string(Platform::Current().clock.DayOfMonth()));
    tab.tabInnerText->Object().SetActive(!isAllClaimed);
    tab.tabInnerImage->Object().SetActive(isAllClaimed);
}

}  // namespace

void UIHomeDailyMission::Describe(Type<UIHomeDailyMission>& type) {
    type.Required("rootTransform", &UIHomeDailyMission::rootTransform)
        .Required("newMark", &UIHomeDailyMission::newMark);
}

void UIHomeDailyMission::OnStart() {
    Listen(MsgType::CompleteDaily, &UIHomeDailyMission::UpdateView);
    Listen(MsgType::UpdateDaily, &UIHomeDailyMission::UpdateView);
}

void UIHomeDailyMission::UpdateView() {
    if (missionPanel) {
        missionPanel->UpdateView(EMissionPanelType::Daily);
    } else {
        missionPanel = UIMissionPanel::Show(EMissionPanelType::Daily, *rootTransform, "MissionPanelDaily");
    }
    newMark->SetActive(MyDebug::HasDailyMissionToClaim());
    // The tab belongs to UIHome, so its instance must exist and have a tab at index 0 whenever
    // this runs.
    ShowDay(*UIHome::Instance()->tabItems.at(0));
}
