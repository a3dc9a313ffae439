#include "screens/missions/UIMission.h"

#include "missions/model/MissionManager.h"
#include "screens/home/UIHome.h"
#include "screens/missions/UIMissionPanel.h"

AUTHORABLE(UIMission);

void UIMission::Describe(Type<UIMission>& type) {
    type.Base<UIBase>().Required("missionRoot", &UIMission::missionRoot);
}

void UIMission::OnShow() {
    // The level select may have left the endless level's missions in place of the chosen level's.
    MissionManager::Instance().InitMissionData();
    UIMissionPanel::Hide(missionPanel);
    missionPanel = UIMissionPanel::Show(EMissionPanelType::Play, *missionRoot);
}

void UIMission::OnHide(Sequence /*sequence*/) {
    UIMissionPanel::Hide(std::exchange(missionPanel, nullptr));
    UIHome::Instance()->Show();
}
