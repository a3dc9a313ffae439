#pragma once

/// The hero attributes. Tables and saved records hold their numbers, which are also part of upgrade ids.
enum class EHeroAttr {
    SkillDuration = 1,
    RechargeSpeed = 2,
    ComboTime = 3,
    CoinProb = 4,
    BurstPower = 5,
    Life = 6,
    SkillShield = 100,
    SkillRegain = 101,
    DropPurple = 102,
    Stomper = 103,
    BombRange = 104,
    BombMissileBonus = 105,
    FixCombo = 106,
    ComboBonus = 107,
    BoomCoin = 108,
    BoomFly = 109,
    ScoreBonus = 200,
    TNTRange = 201,
    MissileBonus = 202,
    EasyBurst = 203,
    StompMissile = 204,
    BoostDash = 205,
};
