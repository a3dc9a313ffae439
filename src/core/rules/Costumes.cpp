/*
 * Answers questions about costume pieces from two sources: the saved costumeDict, with the level
 * and fragments of each owned piece, and the tables, with the tier values. A default piece is
 * unlocked even without a saved entry, so unlocked and owned are different tests. The upgrade
 * functions demand an owned piece, while the bonus functions also work for one that is not. The
 * only change made to the save here is adding fragments.
 */
#include "core/rules/Costumes.h"

#include <algorithm>

#include "core/analytics/LogManager.h"
#include "core/base/Lookup.h"
#include "core/rules/Achievements.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/text/Format.h"

namespace {

const CostumeData* Owned(int avatarid) {
    return Lookup(*RuntimeData::Instance().costumeDict, avatarid);
}

// Does not look at ownership, unlike GetUpgradeCostume, so a bonus can be worked out for a piece
// before it is won.
const ResUpgradeCostume* TierOf(int avatarid) {
    const ResAvatar* row = Res::Instance().resAvatarData->Get(avatarid);
    return row ? Res::Instance().resUpgradeCostumeData->Get(row->upgradeid) : nullptr;
}

int CountCostumes(int characterid, bool (*test)(int avatarid)) {
    const auto& rows = Res::Instance().resAvatarData->GetList(characterid);
    return static_cast<int>(std::ranges::count_if(rows, test, &ResAvatar::id));
}

// `needs` picks the column, fragments or coins. The current level is the index into it: a piece at
// level 0 reads entry 0, which is what level 1 takes.
int NeededForNextLevel(int avatarid, std::vector<int> ResUpgradeCostume::*needs) {
    const ResUpgradeCostume* tier = MyDebug::GetUpgradeCostume(avatarid);
    if (!tier || MyDebug::IsCostumeLevelMax(avatarid)) return -1;
    const int* needed =
        Entry(tier->*needs, MyDebug::GetCostumeLevel(avatarid), fmt::format("costume tier {}", tier->id));
    return needed ? *needed : -1;
}

// A piece that is not owned has level -1, which would pull the bonus one `addvalue` below its
// base.
int BonusLevel(int avatarid) {
    return std::max(0, MyDebug::GetCostumeLevel(avatarid));
}

}  // namespace

namespace MyDebug {

void AddCostumeCount(int avatarid, int fragCount) {
    auto& costumes = RuntimeData::Instance().costumeDict;
    // An existing entry is left as it is, so new fragments add to the old ones. `isFirst` is true
    // only when the entry was just made.
    const auto [costume, isFirst] = costumes->try_emplace(avatarid, avatarid, 0);
    costume->second.count += fragCount;
    costumes.Save();
    if (isFirst) Achievements::Earn(Achievement::FirstCostume);
    LogManager::Log(LogEvent::GetCostume, {avatarid, fragCount});
}

bool IsAvatarUnlocked(int avatarid) {
    return IsDefaultAvatar(avatarid) || Owned(avatarid) != nullptr;
}

bool IsAvatarSetUnlocked(int avatarid) {
    for (int part = 1; part <= avatarPartNum; ++part) {
        // The parts of a set have consecutive ids. If id 12 were part 2, the loop would test 11,
        // 12 and 13.
        if (!IsAvatarUnlocked(avatarid - GetAvatarPart(avatarid) + part)) return false;
    }
    return true;
}

bool IsNewCostume(int id) {
    const CostumeData* costume = Owned(id);
    return costume && costume->isNew;
}

int GetAvatarSetNum(int characterid) {
    return static_cast<int>(Res::Instance().resAvatarData->GetList(characterid).size()) / avatarPartNum;
}

int GetUnlockedCostumeNum(int characterid) {
    return CountCostumes(characterid, IsAvatarUnlocked);
}

int GetNewCostumeNum(int characterid) {
    return CountCostumes(characterid, IsNewCostume);
}

int GetUpgradableCostumeNum(int characterid) {
    return CountCostumes(characterid, CanUpgradeCostume);
}

int GetNextEndlessReward() {
    for (int i = 0; i < Hardcode("endlessrewardnum"); ++i) {
        const int avatarid = Hardcode(Format("endlessreward{0}", i));
        if (!IsAvatarUnlocked(avatarid)) return avatarid;
    }
    return 0;
}

int GetCostumeLevel(int avatarid) {
    const CostumeData* costume = Owned(avatarid);
    return costume ? costume->level : -1;
}

bool IsCostumeLevelMax(int avatarid) {
    return GetCostumeLevel(avatarid) >= maxCostumeLevel;
}

const ResUpgradeCostume* GetUpgradeCostume(int avatarid) {
    return Owned(avatarid) ? TierOf(avatarid) : nullptr;
}

bool CanUpgradeCostume(int avatarid) {
    const int needed = GetUpgradeCostumeCount(avatarid);
    // A count of 0 or more implies an owned piece, so this test must come before the dereference.
    return needed >= 0 && Owned(avatarid)->count >= needed;
}

int GetUpgradeCostumeCount(int avatarid) {
    return NeededForNextLevel(avatarid, &ResUpgradeCostume::frags);
}

int GetUpgradeCostumeCost(int avatarid) {
    return NeededForNextLevel(avatarid, &ResUpgradeCostume::costs);
}

int GetCostumeBonus(int avatarid) {
    const ResUpgradeCostume* tier = TierOf(avatarid);
    // With a base of 10 and 5 per level, level 2 gives 10 + 2 * 5 = 20.
    return tier ? tier->basevalue + BonusLevel(avatarid) * tier->addvalue : 0;
}

int GetCostumeBonusBase(int avatarid) {
    const ResUpgradeCostume* tier = TierOf(avatarid);
    return tier ? tier->basevalue : 0;
}

int GetCostumeGiftBonus(int avatarid) {
    const ResUpgradeCostume* tier = TierOf(avatarid);
    return tier ? tier->giftbasevalue + BonusLevel(avatarid) * tier->giftaddvalue : 0;
}

}  // namespace MyDebug
