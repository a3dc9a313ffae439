/*
 * Turns the current character's attributes and costume set bonuses into gameplay fields. The first
 * use of Attrs or AttrBases fills both maps, and later ones reuse them. ReadAttr divides an
 * attribute by its base and stores the result, or leaves the field untouched if the hero lacks the
 * attribute, so fields keep their earlier values as defaults.
 */
#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"

namespace {

int AttrDivisor(int attr) {
    return MyDebug::Hardcode(fmt::format("attrbase{}", attr));
}

}  // namespace

const PlayerController::AttrMap& PlayerController::Attrs() {
    InitAttr();
    return *attrs;
}

const PlayerController::AttrMap& PlayerController::AttrBases() {
    InitAttr();
    return attrBases;
}

void PlayerController::InitAttr() {
    // Once filled, the maps do not follow a change of currCharacterID.
    if (attrs) return;
    attrs.emplace();
    const int hero = RuntimeData::Instance().currCharacterID;
    for (int index = 0; index < MyDebug::maxAttr; ++index) {
        const int attr = MyDebug::GetAttrBase(hero, index).attr;
        attrs->emplace(EHeroAttr{attr}, MyDebug::GetAttr(hero, index));
        attrBases.emplace(EHeroAttr{attr}, AttrDivisor(attr));
    }
    AddSetBonuses(hero);
}

void PlayerController::AddSetBonuses(int characterid) {
    for (const ResAvatar* costume : Res::Instance().resAvatarData->GetList(characterid)) {
        // A set's bonus is taken from its head piece, so its other parts do not add it again.
        if (costume->part != EAvatarPart::Head || !MyDebug::IsAvatarSetUnlocked(costume->id)) continue;
        const ResUpgradeHero* bonus = Res::Instance().resUpgradeHeroData->Get(costume->setbonusid);
        if (!bonus) continue;
        (*attrs)[EHeroAttr{bonus->attr}] += bonus->inc;
        const int divisor = AttrDivisor(bonus->attr);
        // Leaves a base that the hero's own attribute has already set. An attribute that comes
        // from the set alone gets its base here, with -1 read as 1.
        attrBases.emplace(EHeroAttr{bonus->attr}, divisor == -1 ? 1 : divisor);
    }
}

template <class Number>
void PlayerController::ReadAttr(EHeroAttr id, Number& field) {
    // Attrs also fills attrBases, which the lookups below rely on.
    if (!Attrs().contains(id)) return;
    // The remote configuration can send a divisor of 0.
    const int divisor = attrBases.at(id) != 0 ? attrBases.at(id) : 1;
    // Both numbers are converted before the division, so 25 over 10 is 2.5 in a float field but 2
    // in an int one.
    field = static_cast<Number>(attrs->at(id)) / static_cast<Number>(divisor);
}

void PlayerController::InitData() {
    using enum EHeroAttr;
    maxHp = currhp = config->maxhp;
    comboCoinTime = config->comboCoinTime;
    ReadAttr(CoinProb, coinProb);
    ReadAttr(ComboTime, comboDuration);
    ReadAttr(BurstPower, burstRadius);
    ReadAttr(DropPurple, purpleCoinProb);
    ReadAttr(FixCombo, canFixCombo);
    ReadAttr(ComboBonus, comboBonus);
    ReadAttr(ScoreBonus, scoreBonus);
    ReadAttr(TNTRange, tntRange);
    ReadAttr(MissileBonus, missileScoreRate);
    ReadAttr(EasyBurst, burstBonusDistance);
    ReadAttr(BoostDash, boostDashCD);
    canStompBubble = canStompRobot = Attrs().contains(Stomper);
    canStompMissile = Attrs().contains(StompMissile);
    if (Attrs().contains(BoostDash)) Log::Info("boost dash cd {}", boostDashCD);
}

void PlayerController::SkillShowOver() {
    int regain = 0;
    ReadAttr(EHeroAttr::SkillRegain, regain);
    if (regain > 0) energyController->Add(regain);
    // Starting from the present count lets a hero without the attribute keep its shields. With it,
    // the count is replaced, not added to.
    int shields = hurts.Shields();
    ReadAttr(EHeroAttr::SkillShield, shields);
    hurts.SetShields(shields);
}
