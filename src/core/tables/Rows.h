#pragma once

#include "core/enums/ERewardType.h"
#include "core/enums/MissionEnums.h"
#include "core/tables/HeroRows.h"

/// A player level.
struct ResLevel {
    static void Describe(Type<ResLevel>& type);

    int id = 0;
    int xp = 0;                                  ///< What it takes to leave this level.
    ERewardType rewardtype = ERewardType::None;  ///< Given on leaving it.
    int rewardparam = 0;
};

/// One of the things that a mission asks for.
struct ResMissionCondition {
    static void Describe(Type<ResMissionCondition>& type);

    EMissionConditionType type = EMissionConditionType::Pass;
    EMissionConditionComp comp = EMissionConditionComp::GreaterEqual;
    int param = 0;  ///< The target.
};

/// A mission. It is done when all of its conditions hold.
struct ResMission {
    static void Describe(Type<ResMission>& type);

    int id = 0;
    EMissionCategory category = EMissionCategory::Normal;
    Translations desc;  ///< "%%" and "##" stand for the first two targets.
    EMissionType type = EMissionType::Runtime;
    int level = 0;
    int coin = 0;
    int xp = 0;
    EMissionChunkType chunktype = EMissionChunkType::None;
    int precond = 0;  ///< A hero, or a piece of a costume set, that an endless mission needs.
    int next = 0;
    std::vector<ResMissionCondition> conds;
};

/// A text.
struct ResLanguage {
    std::string id;
    Translations texts;
};

/// A tuning value.
struct ResHardcode {
    std::string id;
    int value = 0;
};
