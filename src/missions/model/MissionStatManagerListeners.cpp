/*
 * Translates game messages into mission counters and lifetime statistics. RegisterMessages binds
 * each message to a listener, which raises, sets or resets condition types through the helpers of
 * Counting; the two timer listeners call MissionManager directly, since they choose the failure
 * and notice flags themselves. One event often feeds several types, such as a total, a row and a
 * count within one powerup, so a new type has to be added wherever its event is handled and
 * wherever its row ends.
 */
#include "actors/hero/PlayerController.h"
#include "actors/pickups/PickupController.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "missions/combo/ComboManager.h"
#include "missions/model/Counting.h"
#include "missions/model/MissionManager.h"
#include "missions/model/MissionStatManager.h"
#include "run/flow/GameManager.h"

namespace {

using enum EMissionConditionType;
using namespace Counting;

StatData& Lifetime() {
    return *RuntimeData::Instance().stat;
}

bool Mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

/// A listener that raises one counter, and perhaps a lifetime statistic.
auto Raises(EMissionConditionType type, std::uint64_t StatData::*statistic = nullptr) {
    return [=] {
        if (statistic) ++(Lifetime().*statistic);
        Add(type);
    };
}

void CountBubble(std::string_view name, EDestructReason reason) {
    const bool holdsPowerup = Mentions(name, "PowerupTile");
    const bool holdsCoins = Mentions(name, "CoinTile");
    // A bubble whose name holds both words counts as a powerup, not as coins.
    if (holdsCoins && !holdsPowerup) Add(CrashCoinBubble);
    if (holdsPowerup && reason == EDestructReason::Burst) Add(BurstCrashPowerup);
    Add(CrashBubble);
    AddCrash(Victim::Bubble, reason);
    // Coin and bump bubbles are left out; others count when stomped.
    if (reason == EDestructReason::Stomp && !holdsCoins && !Mentions(name, "BumpTile")) Add(StompSkillBubble);
}

void OnDestructTile(const SceneObject& target, EDestructReason reason) {
    if (target.tag == Tag::Platform) {
        ++Lifetime().accuCrashTile;
        if (reason == EDestructReason::Drop) ++Lifetime().accuDropTile;
        AddCrash(Victim::Tile, reason);
    } else if (target.tag == Tag::CoinTile) {
        ++Lifetime().accuCrashBubble;
        // The tag covers bubbles of several kinds, so the name has to tell them apart.
        CountBubble(target.name, reason);
    } else if (target.tag == Tag::HitAway) {
        ++Lifetime().accuCrashOilDrum;
        AddCrash(Victim::OilDrum, reason);
    }
}

void OnCrashMissile(bool /*isCurveBullet*/, EDestructReason reason) {
    ++Lifetime().accuCrashMissile;
    AddCrash(Victim::Missile, reason);
}

void OnChainCrashMissile() {
    ++Lifetime().accuCrashMissile;
    // No reason comes with this message, so its types are raised here one by one.
    for (const auto type : {CrashMissile, ChainCrashMissile, RowMissile}) Add(type);
    if (IsDuringPowerup())
        for (const auto type : {PowerupCrashMissile, OnePowerupCrashMissile, RowPowerupMissile}) Add(type);
}

void OnDodgeMissile(bool /*isCurveBullet*/, bool success) {
    if (!success) return Reset(DodgeMissileRow);
    for (const auto type : {DodgeMissile, DodgeMissileRow}) Add(type);
    // A dodge breaks a row of crashed missiles: after two chain crashes RowMissile stands at 2,
    // and this ends it. A failed dodge, above, ends just the row of dodges.
    for (const auto type : {RowMissile, RowPowerupMissile}) Reset(type);
}

void OnCrossPit(const SceneObject& crossed, EDestructReason) {
    if (crossed.tag != Tag::Laser) return;
    ++Lifetime().accuCrossLaser;
    for (const auto type : {CrossLaser, RowLaser}) Add(type);
}

void OnCrashLaser(EDestructReason reason) {
    ++Lifetime().accuCrashLaser;
    // Raised whatever the reason, even one that AddCrash turns down.
    Add(CrashLaser);
    if (!AddCrash(Victim::Laser, reason)) Log::Error("invalid crash laser reason");
}

void OnCrashRobot(EDestructReason reason) {
    ++Lifetime().accuCrashRobot;
    AddCrash(Victim::Robot, reason);
}

void OnPowerupLateEnd() {
    ++Lifetime().accuPowerup;
    // Counters that belong to a single powerup start over, while totals such as
    // PowerupCrashMissile carry on.
    for (const auto type : {OnePowerupCrashTile, OnePowerupCrashBubble, OnePowerupCrashMissile, OnePowerupCrashOilDrum,
                            RowPowerupMissile})
        Reset(type);
}

void OnGetCoin(const SceneObject& /*source*/, int add) {
    Lifetime().accuCoin += add;
    // Coins add up by value: a pickup of 5 raises GetCoin by 5. A purple coin is known by its
    // value alone and adds one to GetPurpleCoin besides.
    Add(GetCoin, add);
    if (IsDuringPowerup()) Add(PowerupGetCoin, add);
    if (add == PickupController::purpleCoinValue) Add(GetPurpleCoin);
}

void OnPlayerHurt(int /*damage*/, const std::string& cause) {
    Add(Hurt);
    if (Mentions(cause, "Laser")) Reset(RowLaser);
}

void OnDashStart() {
    const Ref<PlayerController> hero = CurrentHero();
    if (hero && hero->IsBurst()) Add(Burst);
}

void OnPerfect() {
    for (const auto type : {GetPerfect, RowPerfect}) Add(type);
    if (IsDuringPowerup()) Add(PowerupGetPerfect);
}

void OnTimerTick() {
    // Each tick adds 1 without a notice, and the first flag fails the mission when its limit is
    // reached.
    MissionManager::Instance().UpdateMissionData(TimeLimit, true, false, 1, true);
}

void OnMissionTimer(EMissionConditionType type, int time) {
    // The time replaces the counter instead of adding to it, and cannot fail the mission.
    MissionManager::Instance().UpdateMissionData(type, false, false, time, false);
}

void OnMissionUnmask(int /*missionid*/, EMissionConditionType type) {
    // This relies on the Keep types standing together in the enum, from Keep20Combo to
    // Keep60Combo.
    if (type >= Keep20Combo && type <= Keep60Combo) ComboManager::Instance().CheckKeepComboHalfway();
}

}  // namespace

void MissionStatManager::RegisterMessages() {
    Listen(MsgType::DestructTile, OnDestructTile);
    Listen(MsgType::CrashMissile, OnCrashMissile);
    Listen(MsgType::ChainCrashMissile, OnChainCrashMissile);
    Listen(MsgType::CrossPit, OnCrossPit);
    Listen(MsgType::TimerTick, OnTimerTick);
    Listen(MsgType::DodgeMissile, OnDodgeMissile);
    Listen(MsgType::CrashLaser, OnCrashLaser);
    Listen(MsgType::LandOnBubble, Raises(LandOnBubble, &StatData::accuStompBubble));
    Listen(MsgType::LandOnRobot, Raises(LandOnRobot, &StatData::accuStompRobot));
    Listen(MsgType::CrashRobot, OnCrashRobot);
    Listen(MsgType::PowerupLateEnd, OnPowerupLateEnd);
    Listen(MsgType::GetCoin, OnGetCoin);
    // A combo, like Score and BurstDash below, arrives as the current total, so it is set; adding
    // 3, 4 and 5 would give 12 instead of 5.
    Listen(MsgType::AddCombo, [](int combo, int /*add*/) { Set(GetCombo, combo); });
    Listen(MsgType::ResetCombo, [] { Reset(GetCombo); });
    Listen(MsgType::FinishTutorial, Raises(FinishTutorial));
    Listen(MsgType::EnterPowerup, Raises(EnterPowerup));
    Listen(MsgType::PlayerHurt, OnPlayerHurt);
    Listen(MsgType::DashStart, OnDashStart);
    Listen(MsgType::SkillStop, Raises(UseSkill));
    Listen(MsgType::UpgradeCostume, Raises(UpgradeCostume));
    Listen(MsgType::UpgradeAbility, Raises(UpgradeAbility));
    // Sent by OnDailyMissionComplete, so finishing one daily mission can move another on.
    Listen(MsgType::CompleteDaily, Raises(CompleteDaily));
    Listen(MsgType::OpenChest, Raises(OpenChest));
    Listen(MsgType::Perfect, OnPerfect);
    Listen(MsgType::PerfectFailed, [] { Reset(RowPerfect); });
    Listen(MsgType::MissionTimer, OnMissionTimer);
    Listen(MsgType::MissionUnmask, OnMissionUnmask);
    Listen(MsgType::Score, [](int score) { Set(GetScore, score); });
    Listen(MsgType::BurstDash, [](int burstcombo) { Set(RowBurst, burstcombo); });
}
