/*
 * Ties the field names used in the design tables to the members of the hero, costume and upgrade
 * rows. Each Describe passes its Type pairs of a name and a member pointer, and rows nest by
 * having a list of another described type as a member. The quoted names are the spelling of the
 * data, so changing one means changing the tables with it, while a member can be renamed freely in
 * code.
 */
#include "core/tables/HeroRows.h"

#include "engine/content/Type.h"

// Nothing is Required here, in keeping with an empty slot being a valid entry whose attr is 0.
void ResCharacterAttr::Describe(Type<ResCharacterAttr>& type) {
    type.Field("attr", &ResCharacterAttr::attr)
        .Field("value", &ResCharacterAttr::value)
        .Field("baselevel", &ResCharacterAttr::baselevel);
}

// Both Required fields are used for lookups: id is the key of the hero table, and configname leads
// to the CharacterConfig.
void ResCharacter::Describe(Type<ResCharacter>& type) {
    type.Required("id", &ResCharacter::id)
        .Required("configname", &ResCharacter::configname)
        .Field("names", &ResCharacter::names)
        .Field("desc", &ResCharacter::desc)
        .Field("unlockcond", &ResCharacter::unlockcond)
        .Field("unlockparam", &ResCharacter::unlockparam)
        .Field("iapcost", &ResCharacter::iapcost)
        .Field("coinprice", &ResCharacter::coinprice)
        .Field("skillnames", &ResCharacter::skillnames)
        .Field("skilldescs", &ResCharacter::skilldescs)
        .Field("skillbar", &ResCharacter::skillbar)
        .Field("skilltime", &ResCharacter::skilltime)
        .Field("skillcd", &ResCharacter::skillcd)
        .Field("attrs", &ResCharacter::attrs);
}

// Neither half means anything alone, so both are Required.
void ResReplace::Describe(Type<ResReplace>& type) {
    type.Required("imagename", &ResReplace::imagename).Required("slotname", &ResReplace::slotname);
}

void ResSlot::Describe(Type<ResSlot>& type) {
    type.Required("slotname", &ResSlot::slotname).Field("wear", &ResSlot::wear).Field("takeoff", &ResSlot::takeoff);
}

// Only id is the table's key. Res groups the rows by character, so a row whose character is 0
// lands in group 0 and not in any hero's list.
void ResAvatar::Describe(Type<ResAvatar>& type) {
    type.Required("id", &ResAvatar::id)
        .Field("character", &ResAvatar::character)
        .Field("upgradeid", &ResAvatar::upgradeid)
        .Field("part", &ResAvatar::part)
        .Field("effecttype", &ResAvatar::effecttype)
        .Field("effectparam", &ResAvatar::effectparam)
        .Field("replaces", &ResAvatar::replaces)
        .Field("slots", &ResAvatar::slots)
        .Field("spriteindex", &ResAvatar::spriteindex)
        .Field("unlockcond", &ResAvatar::unlockcond)
        .Field("unlockparam", &ResAvatar::unlockparam)
        .Field("coinprice", &ResAvatar::coinprice)
        .Field("iapprice", &ResAvatar::iapprice)
        .Field("names", &ResAvatar::names)
        .Field("desc", &ResAvatar::desc)
        .Field("setbonusid", &ResAvatar::setbonusid);
}

// Attribute steps and set bonuses share this one row type and table, so their ids must not
// collide: of two rows with one id, only the first is found.
void ResUpgradeHero::Describe(Type<ResUpgradeHero>& type) {
    type.Required("id", &ResUpgradeHero::id)
        .Field("character", &ResUpgradeHero::character)
        .Field("attr", &ResUpgradeHero::attr)
        .Field("inc", &ResUpgradeHero::inc)
        .Field("cost", &ResUpgradeHero::cost)
        .Field("minlevel", &ResUpgradeHero::minlevel)
        .Field("names", &ResUpgradeHero::names)
        .Field("desc", &ResUpgradeHero::desc)
        .Field("fmt", &ResUpgradeHero::fmt);
}

// The lists frags and costs run in parallel by level, so a level added to one needs its entry in
// the other.
void ResUpgradeCostume::Describe(Type<ResUpgradeCostume>& type) {
    type.Required("id", &ResUpgradeCostume::id)
        .Field("basevalue", &ResUpgradeCostume::basevalue)
        .Field("addvalue", &ResUpgradeCostume::addvalue)
        .Field("giftbasevalue", &ResUpgradeCostume::giftbasevalue)
        .Field("giftaddvalue", &ResUpgradeCostume::giftaddvalue)
        .Field("frags", &ResUpgradeCostume::frags)
        .Field("costs", &ResUpgradeCostume::costs);
}

// A level carries no key of its own; its place in the upgrade's list is what tells it apart.
void ResUpgradeLevel::Describe(Type<ResUpgradeLevel>& type) {
    type.Field("desc", &ResUpgradeLevel::desc)
        .Field("cost", &ResUpgradeLevel::cost)
        .Field("threshold", &ResUpgradeLevel::threshold)
        .Field("effectparams", &ResUpgradeLevel::effectparams);
}

// Res builds two tables from these rows, one keyed by id and one by effect. Two upgrades with the
// same effect therefore log a duplicate key in the second table, where only the first is found.
void ResUpgrade::Describe(Type<ResUpgrade>& type) {
    type.Required("id", &ResUpgrade::id)
        .Field("effect", &ResUpgrade::effect)
        .Field("names", &ResUpgrade::names)
        .Field("levels", &ResUpgrade::levels);
}
