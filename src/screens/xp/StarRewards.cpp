/*
 * Pays for a level's full stars and for endless stars, and keeps the two results so that their
 * cards can follow later. `Pay` changes the player's state at once, while `Queue` and `Show` just
 * present what it returned, so the grants do not wait for an animation. In both results 0 means
 * that nothing was due, and no card is queued for it.
 */
#include "screens/xp/StarRewards.h"

#include "actors/score/CoinManager.h"
#include "core/rules/Costumes.h"
#include "core/rules/Economy.h"
#include "core/tables/Res.h"
#include "platform/Platform.h"
#include "screens/end/PlayedLevel.h"
#include "screens/rewards/UIRewardEx.h"
#include "screens/rewards/UIRewardItemBase.h"

namespace {

int PayStarsReward() {
    if (PlayedLevelRecord().star < MyDebug::maxStar) return 0;
    const int level = GameManager::Instance().levelIndex + 1;
    const int coins = MyDebug::GetLevelStarsReward(level);
    // The advertisement that doubles a run's coins adds these to its sum.
    CoinManager::Instance().missionCoins = coins;
    MyDebug::ChangeCoin(coins, true);
    Platform::Current().analytics.Reward(coins, fmt::format("第{}关三星奖励", level));
    return coins;
}

int GrantEndlessReward() {
    if (!MyDebug::IsEndlessLevel()) return 0;
    const int avatarid = MyDebug::GetNextEndlessReward();
    const ResAvatar* costume = Res::Instance().resAvatarData->Get(avatarid);
    if (!costume || MyDebug::GetEndlessStarNum() < costume->unlockparam) return 0;
    MyDebug::GiveReward(ERewardType::Avatar, avatarid, 1);
    return avatarid;
}

void QueueCard(ERewardType type, int param) {
    if (param != 0) UIRewardEx::Instance()->rewardList.push_back({type, param});
}

}  // namespace

StarRewards StarRewards::Pay() {
    return {.starsReward = PayStarsReward(), .endlessReward = GrantEndlessReward()};
}

void StarRewards::Queue() const {
    QueueCard(ERewardType::Stars, starsReward);
    QueueCard(ERewardType::Avatar, endlessReward);
}

void StarRewards::Show() const {
    // With both due, the costume comes first and the star card waits in the queue.
    if (endlessReward == 0) {
        UIRewardItemBase::Show(ERewardType::Stars, starsReward);
        return;
    }
    QueueCard(ERewardType::Stars, starsReward);
    UIRewardItemBase::Show(ERewardType::Avatar, endlessReward);
}
