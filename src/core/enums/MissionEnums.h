#pragma once

#include "engine/base/EnumNames.h"

/// The pool that a mission belongs to. Normal missions are the stars of the story levels.
enum class EMissionCategory { Normal, Daily, Challenge, DailyAll, Endless, EndlessBak };

/// Whether a mission's progress lasts for one run or is saved.
enum class EMissionType { Runtime, Save };

/// How a condition's counter is compared with its target.
enum class EMissionConditionComp { GreaterEqual, Less };

/// What a mission is about, as a note for its authors.
enum class EMissionChunkType {
    None,
    Tile,
    Missile,
    Robot,
    Laser,
    Boost,
    Bubble,
    MissileR,
    Wind,
    TNT,
    PowerupTile,
    PowerupMissile
};

/// What a mission's condition counts.
enum class EMissionConditionType {
    CrashTile = 1,
    CrashBubble = 2,
    CrashMissile = 3,
    CrashOilDrum = 5,
    CrossLaser = 6,
    DropTile = 7,
    CrashRobot = 8,
    CrashRobotRow = 9,
    CrashCoinBubble = 10,
    CrashLaser = 11,
    StompBubble = 12,
    StompSkillBubble = 13,
    StompMissile = 14,
    ChainCrashMissile = 41,
    ChainCrashOilDrum = 43,
    MissileCrashTile = 51,
    MissileCrashBubble = 52,
    MissileCrashLaser = 53,
    MissileCrashOilDrum = 54,
    MissileCrashRobot = 55,
    OilDrumCrashTile = 71,
    OilDrumCrashBubble = 72,
    OilDrumCrashLaser = 73,
    OilDrumCrashMissile = 74,
    OilDrumCrashRobot = 75,
    DodgeMissile = 81,
    DodgeMissileRow = 82,
    PowerupCrashTile = 91,
    PowerupCrashBubble = 92,
    PowerupCrashMissile = 93,
    PowerupCrashOilDrum = 95,
    PowerupGetCoin = 96,
    PowerupGetPerfect = 97,
    OnePowerupCrashTile = 111,
    OnePowerupCrashBubble = 112,
    OnePowerupCrashMissile = 113,
    OnePowerupCrashOilDrum = 115,
    LandOnBubble = 131,
    LandOnRobot = 132,
    RobotCrashTile = 141,
    RobotCrashBubble = 142,
    RobotCrashOilDrum = 143,
    GetCombo = 161,
    GetCoin = 181,
    FinishTutorial = 191,
    EnterPowerup = 201,
    Burst = 301,
    BurstCrashBubble = 302,
    BurstCrashPowerup = 303,
    BurstCrashTile = 304,
    BurstCrashLaser = 305,
    BurstCrashMissile = 306,
    BurstCrashRobot = 307,
    UseSkill = 311,
    GetPerfect = 321,
    GetScore = 322,
    GetPurpleCoin = 331,
    RowPerfect = 341,
    RowLaser = 342,
    RowMissile = 343,
    RowPowerupMissile = 344,
    RowBurst = 345,
    Skill1Coin = 351,
    Skill2Tile = 361,
    Skill2Laser = 362,
    Skill2Missile = 363,
    Keep20Combo = 371,
    Keep40Combo = 372,
    Keep60Combo = 373,
    KeepLife = 381,
    UpgradeCostume = 501,
    UpgradeAbility = 502,
    CompleteDaily = 503,
    OpenChest = 504,
    TimeLimit = 1000,
    Pass = 1001,
    Hurt = 1002,
};

template <>
inline constexpr int enumLimit<EMissionConditionType> = static_cast<int>(EMissionConditionType::Hurt) + 1;
