/*
 * Ties the field names of level, mission and mission condition rows to the members that hold them,
 * marking some as required and leaving the others to the defaults in the structs.
 */
#include "core/tables/Rows.h"

#include "engine/content/Type.h"

void ResLevel::Describe(Type<ResLevel>& type) {
    type.Required("id", &ResLevel::id)
        .Field("xp", &ResLevel::xp)
        .Field("rewardtype", &ResLevel::rewardtype)
        .Field("rewardparam", &ResLevel::rewardparam);
}

// The comparison is optional and its member starts as GreaterEqual, so a type and a param are
// enough for "at least this many".
void ResMissionCondition::Describe(Type<ResMissionCondition>& type) {
    type.Required("type", &ResMissionCondition::type)
        .Field("comp", &ResMissionCondition::comp)
        .Required("param", &ResMissionCondition::param);
}

void ResMission::Describe(Type<ResMission>& type) {
    type.Required("id", &ResMission::id)
        .Field("category", &ResMission::category)
        .Field("desc", &ResMission::desc)
        .Field("type", &ResMission::type)
        .Field("level", &ResMission::level)
        .Field("coin", &ResMission::coin)
        .Field("xp", &ResMission::xp)
        .Field("chunktype", &ResMission::chunktype)
        .Field("precond", &ResMission::precond)
        .Field("next", &ResMission::next)
        .Required("conds", &ResMission::conds);
}
