/*
 * Decides whether a badge is on, either for new costumes or for an upgrade that the player can
 * buy. Both views switch the badge's own object, and they overwrite each other's answer, so the
 * last call counts.
 */
#include "ui/widgets/UINewMark.h"

#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"

AUTHORABLE(UINewMark);

namespace {

const ResUpgradeHero* Upgrade(int characterid, int attr, int level) {
    return Res::Instance().resUpgradeHeroData->Get(MyDebug::GetUpgradeHeroID(characterid, attr, level));
}

}  // namespace

void UINewMark::Describe(Type<UINewMark>& type) {
    type.Required("newMarkImage", &UINewMark::newMarkImage).Field("red", &UINewMark::red);
}

bool UINewMark::IsAbilityAvailable(int characterid) {
    const int playerLevel = RuntimeData::Instance().level;
    const int coins = RuntimeData::Instance().coin;
    if (playerLevel < MyDebug::Hardcode("abilityminlevel")) return false;
    if (!Res::Instance().resCharacterData->Get(characterid)) return false;

    for (int slot = 0; slot < MyDebug::maxAttr; ++slot) {
        const int attr = MyDebug::GetAttrBase(characterid, slot).attr;
        // An empty slot has attribute 0, and an attribute without a row for level 0 cannot be
        // upgraded.
        if (attr == 0 || !Upgrade(characterid, attr, 0)) continue;
        const int level = MyDebug::GetAttrLevel(characterid, slot);
        if (level >= MyDebug::GetAttrMaxLevel(characterid, slot)) continue;

        // The row of the present level holds the price of leaving it: at level 2, row 2 is read.
        const ResUpgradeHero* next = Upgrade(characterid, attr, level);
        if (!next) return false;
        // One upgrade is enough, and exact amounts count: 100 coins buy what costs 100.
        if (playerLevel >= next->minlevel && coins >= next->cost) return true;
    }
    return false;
}

void UINewMark::UpdateView(int characterid) {
    const bool hasNews = MyDebug::GetNewCostumeNum(characterid) > 0;
    if (hasNews) newMarkImage->SetColor(red);
    Object().SetActive(hasNews);
}

void UINewMark::UpdateViewAbility(int characterid) {
    Object().SetActive(IsAbilityAvailable(characterid));
}
