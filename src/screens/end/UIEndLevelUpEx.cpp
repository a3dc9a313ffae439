/*
 * Books what a run's missions earned, then leaves the panels to show it. The stars are counted
 * first, while the former count and flags are kept aside for the panels. The panels are then
 * created, and experience and level rewards are granted last. Hiding this screen opens
 * `UIEndRetry`.
 */
#include "screens/end/UIEndLevelUpEx.h"

#include "core/analytics/LogManager.h"
#include "core/rules/Economy.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"
#include "screens/end/UIEndRetry.h"
#include "screens/missions/UIMissionPanel.h"
#include "screens/xp/LevelRewards.h"
#include "screens/xp/UILevelController.h"

AUTHORABLE(UIEndLevelUpEx);

namespace {

constexpr Vec2 missionPanelPlace{0, -15.0f * MyDebug::maxStar};

void ReportMission(int missionid, int level) {
    const std::map<int, int>& plays = *RuntimeData::Instance().levelCounterDict;
    // A level without a counter is reported with 0 plays; `at` would throw for it.
    const int count = plays.contains(level) ? plays.at(level) : 0;
    LogManager::Log(LogEvent::MissionComplete, {missionid, SteppedCount(count)});
}

}  // namespace

void UIEndLevelUpEx::Describe(Type<UIEndLevelUpEx>& type) {
    type.Base<UIBase>().Required("levelRoot", &UIEndLevelUpEx::levelRoot);
}

void UIEndLevelUpEx::OnShow() {
    // Lives until the end of `OnShow`, so it spans the stars, the experience and the level
    // rewards.
    const SaveTransaction starsAndRewards;
    CountStars();
    // The bar starts from the saved experience, and the rows need the run's missions: the grant changes both.
    PlayBack();
    GrantExperience();
}

void UIEndLevelUpEx::CountStars() {
    RuntimeData& data = RuntimeData::Instance();
    // Records are keyed from 1, while `levelIndex` starts at 0.
    const int level = GameManager::Instance().levelIndex + 1;
    // A reference, so the changes below land in the dictionary itself and are written by the
    // `Save` at the end.
    LevelData& record = (*data.levelDict)[level];
    oldStarNum = record.star;
    oldIsDone = record.isdone;
    // The sum is capped: a record one star short of the maximum gains one star even from two
    // completed missions.
    record.star = std::min(record.star + static_cast<int>(data.CompletedMissionList().size()), MyDebug::maxStar);

    const std::vector<MissionData>& missions = MissionManager::Instance().missionDataList;
    // The mission list and the flags may differ in length, so the shorter one sets the bound.
    for (std::size_t slot = 0; slot < std::min(missions.size(), record.isdone.size()); ++slot) {
        // A slot that was done in an earlier run is skipped, which keeps its mission from being
        // reported again.
        if (record.isdone[slot] || !missions[slot].isDone) continue;
        record.isdone[slot] = true;
        ReportMission(missions[slot].Id(), level);
    }
    data.levelDict.Save();
}

void UIEndLevelUpEx::PlayBack() {
    levelPanel = UILevelController::Show(levelRoot->Object());
    missionPanel = UIMissionPanel::Show(EMissionPanelType::End, Object());
    missionPanel->rectTransform->SetAnchoredPosition(missionPanelPlace);
    missionPanel->CheckMissions();
}

void UIEndLevelUpEx::GrantExperience() {
    // Has to be read before `AddXp` raises it. Going from 3 to 5 then counts as a level-up, and
    // the rewards are given from 3 on.
    const int oldLevel = RuntimeData::Instance().level;
    isLevelUp = MyDebug::AddXp() > oldLevel;
    GiveLevelRewardsSince(oldLevel);
}

void UIEndLevelUpEx::OnHide(Sequence /*sequence*/) {
    // The field is emptied before `Hide` runs, so `MissionPanel()` already returns null from then
    // on.
    UIMissionPanel::Hide(std::exchange(missionPanel, nullptr));
    UIEndRetry::Instance()->Show();
}
