#pragma once

#include <string>
#include <vector>

#include "core/enums/CostumeEnums.h"
#include "core/text/Translations.h"

template <class T>
class Type;

/// One of a hero's attribute slots.
struct ResCharacterAttr {
    static void Describe(Type<ResCharacterAttr>& type);

    int attr = 0;   ///< An EHeroAttr number; 0 for an empty slot.
    int value = 0;  ///< At upgrade level 0.
    int baselevel = 0;
};

/// A hero.
struct ResCharacter {
    static void Describe(Type<ResCharacter>& type);

    int id = 0;
    std::string configname;  ///< Names its CharacterConfig, and is the stem of its sprites and tuning ids.
    Translations names;
    Translations desc;
    int unlockcond = 0;
    int unlockparam = 0;
    int iapcost = 0;
    int coinprice = 0;
    Translations skillnames;
    Translations skilldescs;
    int skillbar = 0;  ///< The power that the skill's first use takes.
    int skilltime = 0;
    int skillcd = 0;
    std::vector<ResCharacterAttr> attrs;
};

/// A picture that a costume puts into a slot of the rig.
struct ResReplace {
    static void Describe(Type<ResReplace>& type);

    std::string imagename;
    std::string slotname;
};

/// The displays that a slot of the rig takes when a costume is put on and taken off.
struct ResSlot {
    static void Describe(Type<ResSlot>& type);

    std::string slotname;
    int wear = 0;
    int takeoff = 0;
};

/// A costume piece.
struct ResAvatar {
    static void Describe(Type<ResAvatar>& type);

    int id = 0;  ///< See GetAvatarID.
    int character = 0;
    int upgradeid = 0;  ///< Its tier, from 1: a ResUpgradeCostume row.
    EAvatarPart part = EAvatarPart::Head;
    int effecttype = 0;
    int effectparam = 0;
    std::vector<ResReplace> replaces;
    std::vector<ResSlot> slots;
    int spriteindex = 0;  ///< Into the icons that the hero's configuration lists for the part.
    EUnlockType unlockcond = EUnlockType::None;
    int unlockparam = 0;  ///< The player level or the endless stars that it takes.
    int coinprice = 0;
    int iapprice = 0;
    Translations names;
    Translations desc;
    int setbonusid = 0;  ///< A ResUpgradeHero row. Only the head piece's counts.
};

/// One step of an attribute, or the bonus of a costume set.
struct ResUpgradeHero {
    static void Describe(Type<ResUpgradeHero>& type);

    int id = 0;  ///< See GetUpgradeHeroID.
    int character = 0;
    int attr = 0;
    int inc = 0;
    int cost = 0;
    int minlevel = 0;
    Translations names;  ///< The texts are those of the attribute's level 0.
    Translations desc;
    Translations fmt;  ///< "%%" stands for the value.
};

/// A costume tier.
struct ResUpgradeCostume {
    static void Describe(Type<ResUpgradeCostume>& type);

    int id = 0;
    int basevalue = 0;  ///< The score bonus in percent, and what each level adds to it.
    int addvalue = 0;
    int giftbasevalue = 0;
    int giftaddvalue = 0;
    std::vector<int> frags;  ///< Fragments and coins for each level.
    std::vector<int> costs;
};

/// What a general upgrade improves. The game has none.
enum class EUpgradeEffect : int { None };

/// One level of a general upgrade.
struct ResUpgradeLevel {
    static void Describe(Type<ResUpgradeLevel>& type);

    Translations desc;
    int cost = 0;
    int threshold = 0;
    std::vector<int> effectparams;
};

/// An upgrade that belongs to no hero.
struct ResUpgrade {
    static void Describe(Type<ResUpgrade>& type);

    int id = 0;
    int effect = 0;  ///< An EUpgradeEffect number.
    Translations names;
    std::vector<ResUpgradeLevel> levels;
};
