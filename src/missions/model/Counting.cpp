/*
 * Translates crashes into changes of the mission counters. AddCrash looks up the victim and the
 * reason in a table of rules, raises the counters of the rule it finds and, during a power-up,
 * that rule's extra ones. Add, Set and Reset pass the changes on to MissionManager, which holds
 * the data.
 */
#include "missions/model/Counting.h"

#include "actors/hero/PlayerController.h"
#include "missions/model/MissionManager.h"
#include "run/flow/GameManager.h"

namespace {

using enum EMissionConditionType;
using enum Counting::Victim;
using Reason = EDestructReason;

// Gives each reason the bit of its enum value, so values 3 and 5 make a mask with bits 3 and 5
// set. The values must stay below the width of unsigned, as a longer shift is undefined, and at
// least one reason must be given.
constexpr unsigned Causes(auto... reasons) {
    return ((1u << static_cast<unsigned>(reasons)) | ...);
}

constexpr unsigned dash = Causes(Reason::Dash, Reason::Dashup);
constexpr unsigned burst = Causes(Reason::Burst);
constexpr unsigned stomp = Causes(Reason::Stomp);
constexpr unsigned powerup = Causes(Reason::Powerup);
constexpr unsigned fireball = Causes(Reason::SkillFireball);
constexpr unsigned drop = Causes(Reason::Drop);
constexpr unsigned blast = Causes(Reason::TNTExplode);
constexpr unsigned robot = Causes(Reason::BumpedEnemy);
// Kept apart from the missile causes below, because only the laser rule counts these two.
constexpr unsigned strayMissile = Causes(Reason::Bullet, Reason::CurveBullet);
constexpr unsigned missile =
    Causes(Reason::BumpedBullet, Reason::BulletExplode, Reason::CurveBumpedBullet, Reason::CurveBulletExplode);

// Applies to one kind of victim and to any reason whose bit is in the mask. One mask can join
// several groups, such as dash | burst for the oil drum.
struct CrashRule {
    Counting::Victim victim;
    unsigned causes;
    std::vector<EMissionConditionType> counters;
    // For crashes by something else while the hero is powered up. Rules for the Powerup reason
    // itself name those counters in the main list, so they count without asking the hero and never
    // twice.
    std::vector<EMissionConditionType> duringPowerup = {};  ///< Beside those.
};

// clang-format off
const CrashRule crashRules[] = {
    {Tile,    dash,     {CrashTile}},
    {Tile,    powerup,  {CrashTile, PowerupCrashTile, OnePowerupCrashTile}},
    {Tile,    missile,  {CrashTile, MissileCrashTile}, {PowerupCrashTile, OnePowerupCrashTile}},
    {Tile,    blast,    {CrashTile, OilDrumCrashTile}, {PowerupCrashTile, OnePowerupCrashTile}},
    {Tile,    robot,    {CrashTile, RobotCrashTile},   {PowerupCrashTile, OnePowerupCrashTile}},
    {Tile,    fireball, {CrashTile},                   {PowerupCrashTile, OnePowerupCrashTile}},
    {Tile,    burst,    {CrashTile, BurstCrashTile}},
    {Tile,    drop,     {DropTile}},

    {Bubble,  burst,    {BurstCrashBubble}},
    {Bubble,  stomp,    {StompBubble}},
    {Bubble,  powerup,  {PowerupCrashBubble, OnePowerupCrashBubble}},
    {Bubble,  missile,  {MissileCrashBubble}, {PowerupCrashBubble, OnePowerupCrashBubble}},
    {Bubble,  blast,    {OilDrumCrashBubble}, {PowerupCrashBubble, OnePowerupCrashBubble}},
    {Bubble,  robot,    {RobotCrashBubble},   {PowerupCrashBubble, OnePowerupCrashBubble}},

    {OilDrum, dash | burst, {CrashOilDrum}},
    {OilDrum, powerup,  {CrashOilDrum, PowerupCrashOilDrum, OnePowerupCrashOilDrum}},
    {OilDrum, missile,  {MissileCrashOilDrum}, {PowerupCrashOilDrum, OnePowerupCrashOilDrum}},
    {OilDrum, blast,    {ChainCrashOilDrum},   {PowerupCrashOilDrum, OnePowerupCrashOilDrum}},
    {OilDrum, robot,    {RobotCrashOilDrum},   {PowerupCrashOilDrum, OnePowerupCrashOilDrum}},

    {Missile, dash,     {CrashMissile, RowMissile}},
    {Missile, powerup,  {CrashMissile, PowerupCrashMissile, OnePowerupCrashMissile, RowMissile, RowPowerupMissile}},
    {Missile, blast,    {CrashMissile, OilDrumCrashMissile},
                        {PowerupCrashMissile, OnePowerupCrashMissile, RowMissile, RowPowerupMissile}},
    {Missile, stomp,    {CrashMissile, StompMissile, RowMissile}},
    {Missile, burst,    {CrashMissile, BurstCrashMissile, RowMissile}},

    {Laser,   missile | strayMissile, {MissileCrashLaser}},
    {Laser,   blast,    {OilDrumCrashLaser}},
    {Laser,   burst,    {CrossLaser, RowLaser, BurstCrashLaser}},

    {Robot,   dash | powerup | stomp, {CrashRobot}},
    {Robot,   missile,  {CrashRobot, MissileCrashRobot}},
    {Robot,   blast,    {CrashRobot, OilDrumCrashRobot}},
    {Robot,   burst,    {CrashRobot, BurstCrashRobot}},
};
// clang-format on

}  // namespace

void Counting::Add(EMissionConditionType type, int value) {
    MissionManager::Instance().UpdateMissionData(type, false, true, value, true);
}

void Counting::Set(EMissionConditionType type, int value) {
    // Differs from Add only in the last argument, which is false here and true there.
    MissionManager::Instance().UpdateMissionData(type, false, true, value, false);
}

void Counting::Reset(EMissionConditionType type) {
    MissionManager::Instance().ResetMissionData(type);
}

bool Counting::IsDuringPowerup() {
    const Ref<PlayerController> hero = CurrentHero();
    // With no hero at hand this counts as no power-up.
    return hero && hero->IsPowerup();
}

bool Counting::AddCrash(Victim victim, EDestructReason reason) {
    for (const CrashRule& rule : crashRules) {
        // The first fitting rule wins and ends the search. Two rules for one victim must therefore
        // not share a reason, or the later one would never be reached for it.
        if (rule.victim != victim || !(rule.causes & Causes(reason))) continue;
        for (const EMissionConditionType type : rule.counters) Add(type);
        // A tile blown up by TNT during a power-up raises CrashTile and OilDrumCrashTile above,
        // then PowerupCrashTile and OnePowerupCrashTile here, each by 1.
        if (IsDuringPowerup())
            for (const EMissionConditionType type : rule.duringPowerup) Add(type);
        return true;
    }
    // Reached when the table has no such pair, for example a bubble and a fireball. No counter has
    // moved then.
    return false;
}
