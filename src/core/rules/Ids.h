#pragma once

#include "core/rules/Constants.h"

// Composite ids. A costume piece is called an avatar; its `part` is 1 (head), 2 (body) or 3 (pack).
namespace MyDebug {

constexpr int GetAvatarID(int characterid, int set, int part) {
    return characterid * 1000 + set * 10 + part;
}
constexpr int GetDefaultAvatarID(int characterid, int part) {
    return GetAvatarID(characterid, 0, part);
}
constexpr int GetAvatarCharacterID(int avatarid) {
    return avatarid / 1000;
}
constexpr int GetAvatarSet(int avatarid) {
    return avatarid % 1000 / 10;
}
constexpr int GetAvatarPart(int avatarid) {
    return avatarid % 10;
}
/// Whether the piece belongs to set 0, which comes with the hero.
constexpr bool IsDefaultAvatar(int avatarid) {
    return GetAvatarSet(avatarid) == 0;
}

constexpr bool IsDefaultCharacter(int characterid) {
    return characterid == defaultCharacterID;
}
/// The row that takes an attribute from `level` to the next.
constexpr int GetUpgradeHeroID(int characterid, int attr, int level) {
    return characterid * 10000 + attr * 100 + level;
}

/// The mission of a story level's star `slot`, 1 to 3.
constexpr int GetLevelMissionID(int level, int slot) {
    return level * 100 + slot;
}

}  // namespace MyDebug
