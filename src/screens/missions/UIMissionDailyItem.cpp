/*
 * Draws a daily mission from its saved record and pays out its coins. UpdateView remembers the
 * record's index, and OnClaim uses that index to find the record again. A claim ends with a
 * broadcast, which brings the row back through UpdateView in its claimed state.
 */
#include "core/events/MsgType.h"
#include "core/rules/Economy.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionManager.h"
#include "missions/model/MissionRecords.h"
#include "platform/Platform.h"
#include "screens/missions/UIMissionItemEx.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(UIMissionDailyItem);

namespace {

constexpr float xpToastDelay = 0.2f;

}  // namespace

void UIMissionDailyItem::Describe(Type<UIMissionDailyItem>& type) {
    using Row = UIMissionDailyItem;
    type.Base<UIMissionItemEx>().Required("claimBtn", &Row::claimBtn).Required("claimText", &Row::claimText);
    type.Required("completeText", &Row::completeText).Operation("OnClaim", &Row::OnClaim);
}

void UIMissionDailyItem::UpdateView(int id) {
    missionIndex = MissionManager::Instance().MissionID2Index(id);
    const ResMission* row = ShowMission(id);
    if (!row || missionIndex < 0) return;

    const MissionSaveData& record = RuntimeData::Instance().dailyMissionList->at(missionIndex);
    // A record passes through three states: in progress, with a count and a disabled button;
    // claimable, with an enabled button; and rewarded, with the button hidden.
    const bool isClaimable = record.isdone && !record.rewarded;
    // Both arguments are the rewarded flag, so the tick and the dimming wait for the claim and do
    // not come with completion.
    ShowDone(record.rewarded, record.rewarded);
    if (!record.isdone) ShowProgress(*row, record.param);

    rewardText->SetText(std::to_string(row->coin));
    rewardText->Object().SetActive(!record.rewarded);
    completeText->Object().SetActive(record.rewarded);
    claimText->Object().SetActive(isClaimable);
    record.rewarded ? claimBtn->Hide() : claimBtn->Show();
    claimBtn->SetEnabled(isClaimable);
}

void UIMissionDailyItem::OnClaim() {
    // This comes before the record is read. When it returns true nothing is claimed by this press,
    // and the broadcast has the rows drawn again.
    if (MissionManager::Instance().CheckDailyMissions()) return MsgType::UpdateDaily.Broadcast();
    auto& records = RuntimeData::Instance().dailyMissionList;
    MissionSaveData& record = records->at(missionIndex);
    if (!record.isdone || record.rewarded) return;
    const ResMission* row = MissionRow(record.id);
    if (!row) return Log::Error("res mission not found {}", record.id);

    {
        const SaveTransaction markAndReward;
        // The record is marked and saved before the coins are added, and the check above turns
        // away a second claim.
        record.rewarded = true;
        records.Save();
        MyDebug::ChangeCoin(row->coin, false);
        UIManager::Instance().AddXp(1, mask->Object(), xpToastDelay);
    }
    UIManager::Instance().RewardCoins(row->coin);
    Platform::Current().analytics.Reward(row->coin, "每日任务");
    MsgType::UpdateDaily.Broadcast();
}
