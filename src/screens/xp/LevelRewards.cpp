/*
 * Reads the level table from an old level up to the saved one, and either grants the rewards found
 * there or shows their cards. Both ways build the same list, so the saved level has to be raised
 * before either is called; without a difference the list is empty.
 */
#include "screens/xp/LevelRewards.h"

#include "core/rules/Economy.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "screens/rewards/UIRewardEx.h"
#include "screens/rewards/UIRewardItemBase.h"

namespace {

std::vector<RewardData> LevelRewardsSince(int oldLevel) {
    std::vector<RewardData> rewards;
    // The present level's own row is left out: from 3 to 5, rows 3 and 4 count.
    for (int level = oldLevel; level < RuntimeData::Instance().level; ++level) {
        const ResLevel* row = Res::Instance().resLevelData->Get(level);
        if (row && row->rewardtype != ERewardType::None) rewards.push_back({row->rewardtype, row->rewardparam});
    }
    return rewards;
}

}  // namespace

void GiveLevelRewardsSince(int oldLevel) {
    for (const RewardData& reward : LevelRewardsSince(oldLevel)) MyDebug::GiveReward(reward.type, reward.param, 1);
}

void ShowLevelUpSince(int oldLevel) {
    for (const RewardData& reward : LevelRewardsSince(oldLevel)) UIRewardEx::Instance()->rewardList.push_back(reward);
    UIRewardItemBase::Show(ERewardType::LevelUp, 0);
}

void MyDebug::ShowLevelUpReward() {
    ShowLevelUpSince(RuntimeData::Instance().level - 1);
}
