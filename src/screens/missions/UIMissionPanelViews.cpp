/*
 * Fills the mission panel for each of its four views and then fits its size to the rows. The play
 * and end views list the run's missions, the notification has one row, and the daily view reuses
 * the rows it already has. The first three append rows, so they expect a freshly spawned panel,
 * while the daily view can be refreshed in place.
 */
#include "actors/avatar/Avatars.h"
#include "core/rules/Costumes.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/pool/Pool.h"
#include "engine/text/Format.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"
#include "screens/end/UIEndLevelUpEx.h"
#include "screens/missions/UIMissionNotify.h"
#include "screens/missions/UIMissionPanel.h"

namespace {

constexpr Vec2 starredGrowth{-4, 14};
constexpr Vec2 rowsBelowStars{0, -9};
constexpr Vec2 notifyGrowth{-10, -10};
constexpr float notifyScale = 0.9f;

}  // namespace

void UIMissionPanel::UpdateView(EMissionPanelType panelType) {
    switch (panelType) {
    case EMissionPanelType::Play: ShowPlayView(); break;
    case EMissionPanelType::Notify: ShowNotifyView(); break;
    case EMissionPanelType::End: ShowEndView(); break;
    case EMissionPanelType::Daily: ShowDailyView(); break;
    }
    // Sizing comes last because it counts the rows that the view has just added.
    FitToRows(panelType);
}

void UIMissionPanel::AddRunMissions() {
    for (const MissionData& mission : MissionManager::Instance().missionDataList)
        AddMissionItem(mission.Id(), "ItemMissionEx");
}

void UIMissionPanel::ShowPlayView() {
    AddRunMissions();
    const int levelIndex = GameManager::Instance().levelIndex;
    const LevelData level = MyDebug::GetLevelDataByIndex(levelIndex);
    InitStars(level.isdone);

    const bool hasAllStars = level.star >= MyDebug::maxStar;
    rewardRoot->SetActive(!hasAllStars);
    // The reward is looked up by level number, which is one above the index: index 0 asks for
    // level 1.
    rewardText->SetText(FormatNumber(MyDebug::GetLevelStarsReward(levelIndex + 1), "n0"));
    endlessAllDoneRoot->SetActive(hasAllStars && MyDebug::IsEndlessLevel());
}

void UIMissionPanel::ShowNotifyView() {
    const int id = UIMissionNotify::NotifiedMission();
    // No mission data is looked up for 0; the all-done row shows its authored content.
    if (id == 0) return AddMissionItem(id, "ItemMissionAllDone");

    MissionManager& missions = MissionManager::Instance();
    MissionData* mission = missions.GetMissionData(missions.MissionID2Index(id));
    if (mission && !missions.IsMissionDone(id)) mission->Mask(false);
    AddMissionItem(id, "ItemMissionEx");
}

void UIMissionPanel::ShowEndView() {
    AddRunMissions();
    // The stars start as they were before the run, and HighlightStar lights the new ones one by
    // one during the result's animation.
    InitStars(UIEndLevelUpEx::Instance()->OldIsDone());
    if (MyDebug::IsEndlessLevel()) ShowEndlessReward();
}

void UIMissionPanel::ShowEndlessReward() {
    const ResAvatar* costume = Res::Instance().resAvatarData->Get(MyDebug::GetNextEndlessReward());
    // With no next costume the reward stays hidden, as OnDespawned left it.
    if (!costume) return;
    endlessRewardRoot->SetActive(true);
    endlessRewardText->SetText(Format(MyDebug::Text("endlessrewarddesc"), costume->unlockparam));
    endlessRewardImage->SetSprite(MyDebug::GetAvatarSprite(costume->id));
}

void UIMissionPanel::ShowDailyView() {
    const std::vector<MissionData>& missions = MissionManager::Instance().DailyMissionDataList();
    // Surplus rows go first. Five rows for three missions lose the last two; two rows for three
    // missions are both updated and one is added.
    for (; missionItems.size() > missions.size(); missionItems.pop_back()) Despawn(missionItems.back()->Object());
    for (std::size_t i = 0; i < missions.size(); ++i) {
        if (i < missionItems.size()) {
            missionItems[i]->UpdateView(missions[i].Id());
        } else {
            AddMissionItem(missions[i].Id(), "ItemMissionDaily");
        }
    }
}

void UIMissionPanel::FitToRows(EMissionPanelType panelType) {
    const bool isDaily = panelType == EMissionPanelType::Daily;
    const bool isNotify = panelType == EMissionPanelType::Notify;
    // With the default base of 17 and interval of 45, three rows give a height of 152. The starred
    // views make that 166, and a notification with one row goes from 62 to 52.
    const Vec2 size{defaultSize.x, heightBase + static_cast<float>(missionItems.size()) * heightInterval};

    // An empty panel is made transparent and not despawned, so a later refresh can fill it and
    // bring it back.
    canvasGroup->alpha = missionItems.empty() ? 0 : 1;
    if (bg) bg->Object().SetActive(isDaily);
    rectTransform->SetSize(isDaily ? size : size + (isNotify ? notifyGrowth : starredGrowth));
    missionRoot->SetAnchoredPosition(isDaily || isNotify ? Vec2{0, 0} : rowsBelowStars);
    // This replaces the scale of 1 that Show has set.
    Object().SetLocalScale(isNotify ? notifyScale : 1);
}
