/*
 * Decides from saved progress which lesson the player still needs; of these functions only GetTips
 * changes the save.
 */
#include "core/rules/Guides.h"

#include <algorithm>

#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "engine/app/Application.h"

namespace {

constexpr int abilityGuideCoins = 500;
constexpr int showingsPerTip = 2;

}  // namespace

namespace MyDebug {

bool IsFirstTimeGame() {
    return SaveData::Instance().tutFinished.Get() == 0;
}

bool IsGuide(int index) {
    RuntimeData& data = RuntimeData::Instance();
    if (std::ranges::count(*data.guideFinishedList, index) > 0) return false;
    if (index == guideCostumeIndex) return data.level >= Hardcode("guideminlevel1");
    // Any other index is never due.
    return index == guideAbilityIndex && data.level >= Hardcode("abilityminlevel") && data.coin >= abilityGuideCoins;
}

int GetTips() {
    auto& shown = RuntimeData::Instance().tipCount;
    const int tips = Hardcode("tipnum");
    // With 5 tips, counts 0 to 9 give 0, 0, 1, 1 and so on up to 4, 4; from 10 on chance decides.
    const int tip = shown < showingsPerTip * tips ? shown / showingsPerTip : Chance().Range(0, tips);
    shown += 1;
    return tip;
}

}  // namespace MyDebug
