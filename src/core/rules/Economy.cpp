/*
 * Changes coins, stamina and experience in the save, passes rewards on to the code for their kind,
 * and prices continues and the timed gift. Coins and stamina are summed in 64 bits and then cut to
 * the range of int, so a huge change stops at the limit instead of wrapping round.
 */
#include "core/rules/Economy.h"

#include <algorithm>
#include <limits>

#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/rules/Levels.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/base/Log.h"

namespace {

/// A continue gets a step dearer with every second player level, up to a limit.
struct ContinuePrice {
    // Also the lowest price.
    int step;
    int limit;
};
constexpr ContinuePrice storyContinue{.step = 300, .limit = 1200};
constexpr ContinuePrice endlessContinue{.step = 500, .limit = 2500};

int Saturated(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

}  // namespace

namespace MyDebug {

bool ChangeCoin(int change, bool needNotify) {
    RuntimeData& data = RuntimeData::Instance();
    const std::int64_t balance = std::int64_t{data.coin} + change;
    // Only spending can fail; a gain is accepted whatever the balance.
    if (change < 0 && balance < 0) {
        Log::Error("coin not enough");
        return false;
    }
    data.coin = Saturated(balance);
    if (needNotify) MsgType::CoinChanged.Broadcast();
    return true;
}

bool ChangeStamina(int change) {
    RuntimeData& data = RuntimeData::Instance();
    if (change == 0 || data.infiniteStamina != 0) return true;
    // The save holds the stamina used, so spending raises it. With a total of 5 and 4 used,
    // spending 1 passes and spending 2 is refused. A value below 0 is stamina beyond the cap.
    const std::int64_t used = std::int64_t{data.staminaused} - change;
    if (change < 0 && used > Hardcode("staminatotal")) return false;
    data.staminaused = Saturated(used);
    return true;
}

int AddXp(int add) {
    RuntimeData& data = RuntimeData::Instance();
    const auto& levels = *Res::Instance().resLevelData;
    const SaveTransaction transaction;
    data.xp += add;
    // Each level has its own price, so the row is fetched again after every gain. If levels 1 and
    // 2 take 3 and 5, then 9 points at level 1 end as level 3 with 1 left.
    for (const ResLevel* row = levels.Get(data.level); row && data.xp >= row->xp; row = levels.Get(data.level)) {
        data.level += 1;
        data.xp -= row->xp;
        LogManager::Log(LogEvent::LevelUp, {data.level.Get()});
    }
    return data.level;
}

int AddXp() {
    std::vector<int>& completed = RuntimeData::Instance().CompletedMissionList();
    // Counted before the list is cleared, which keeps a mission from paying twice.
    const int count = static_cast<int>(completed.size());
    completed.clear();
    return AddXp(count);
}

int GetAddedXp() {
    RuntimeData& data = RuntimeData::Instance();
    return data.xp + static_cast<int>(data.CompletedMissionList().size());
}

bool IsLevelMax() {
    return RuntimeData::Instance().level > Res::Instance().resLevelData->Count();
}

void GiveReward(ERewardType rewardtype, int param1, int /*param2*/) {
    if (rewardtype == ERewardType::Coin) ChangeCoin(param1, true);
    if (rewardtype == ERewardType::Character) UnlockCharacter(param1);
    if (rewardtype == ERewardType::Avatar) AddCostumeCount(param1, 1);
}

int GetContinueCost() {
    const ContinuePrice price = IsEndlessLevel() ? endlessContinue : storyContinue;
    // Two levels share a step: level 5 makes 3, so 900 in the story. The limits are reached at
    // level 7 there and at level 9 in the endless level.
    const int steps = (RuntimeData::Instance().level + 1) / 2;
    return std::clamp(steps * price.step, price.step, price.limit);
}

int GetGiftCoinNum() {
    return Hardcode("giftbase") + GetGiftLevelBonus();
}

int GetGiftLevelBonus() {
    return Hardcode("levelgiftbonus") * (RuntimeData::Instance().level - 1);
}

}  // namespace MyDebug
