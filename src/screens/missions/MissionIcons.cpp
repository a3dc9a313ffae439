/*
 * Finds the sprite for a mission condition by scanning a table of icon names, each with the
 * condition types that it stands for. The scan stops at the first match.
 */
#include "screens/missions/MissionIcons.h"

#include "core/tables/Res.h"

namespace {

using enum EMissionConditionType;

// Each type stands in one row only, so the order of the rows does not matter; a type entered twice
// would take the earlier icon. Combined types are mostly filed under what is hit:
// MissileCrashBubble gives icon_bubble. The burst row is different, as it holds BurstCrashBubble
// as well as the oil drum types.
const std::pair<std::string_view, std::vector<EMissionConditionType>> icons[] = {
    {"icon_coin", {GetCoin, PowerupGetCoin}},
    {"icon_coin_purple", {GetPurpleCoin}},
    {"icon_crate",
     {CrashTile, DropTile, MissileCrashTile, OilDrumCrashTile, PowerupCrashTile, OnePowerupCrashTile, RobotCrashTile}},
    {"icon_bubble",
     {CrashBubble, CrashCoinBubble, StompBubble, StompSkillBubble, LandOnBubble, MissileCrashBubble, OilDrumCrashBubble,
      PowerupCrashBubble, OnePowerupCrashBubble, RobotCrashBubble}},
    {"icon_missile",
     {CrashMissile, StompMissile, ChainCrashMissile, OilDrumCrashMissile, DodgeMissile, DodgeMissileRow,
      PowerupCrashMissile, OnePowerupCrashMissile, RowMissile, RowPowerupMissile}},
    {"icon_robot", {CrashRobot, LandOnRobot, MissileCrashRobot, OilDrumCrashRobot}},
    {"icon_bolt", {CrossLaser, CrashLaser, RowLaser, MissileCrashLaser, OilDrumCrashLaser}},
    {"icon_burst",
     {Burst, RowBurst, BurstCrashBubble, BurstCrashPowerup, BurstCrashTile, BurstCrashLaser, BurstCrashMissile,
      BurstCrashRobot, CrashOilDrum, ChainCrashOilDrum, MissileCrashOilDrum, RobotCrashOilDrum, PowerupCrashOilDrum,
      OnePowerupCrashOilDrum}},
    {"icon_combo", {GetCombo, Keep20Combo, Keep40Combo, Keep60Combo}},
    {"icon_score", {GetScore}},
    {"icon_star", {GetPerfect, RowPerfect, PowerupGetPerfect}},
    {"icon_powerup", {EnterPowerup, UseSkill}},
    {"icon_upgrade", {UpgradeAbility, UpgradeCostume}},
    {"icon_chest", {OpenChest}},
    {"icon_trophy", {CompleteDaily}},
};

}  // namespace

Sprite MissionIcon(EMissionConditionType type) {
    for (const auto& [icon, types] : icons)
        if (std::ranges::count(types, type) > 0) return Res::Instance().GetSprite(icon);
    // A condition type that the table does not list ends here, so a new one gets the flag without
    // any error.
    return Res::Instance().GetSprite("icon_flag");
}
