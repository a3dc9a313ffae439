#pragma once

#include <array>
#include <cstdint>
#include <map>

#include "core/rules/Constants.h"
#include "platform/time/PackedDate.h"

/// A hero that the player owns.
struct CharacterData {
    CharacterData() = default;
    /// A newly won hero, in its default costume and with its attributes at their base levels.
    explicit CharacterData(int characterid);

    /// Adds the attributes of the hero's table row that the record lacks.
    void CheckAttr();
    bool operator==(const CharacterData&) const = default;

    int id = 0;
    bool isNew = true;
    int level = 0;
    std::array<int, MyDebug::avatarPartNum> avatars{};  ///< The costume worn on each part, at part - 1.
    std::map<int, int> attrLevelDict;                   ///< Levels by attribute id.
};

/// A costume piece that the player owns.
struct CostumeData {
    CostumeData() = default;
    CostumeData(int avatarid, int fragCount);
    bool operator==(const CostumeData&) const = default;

    int id = 0;
    bool isNew = true;
    int level = 0;
    int count = 0;  ///< Fragments held.
};

/// A hero's chest history.
struct AccCharacterData {
    AccCharacterData() = default;
    explicit AccCharacterData(int characterid) : id(characterid) {}
    bool operator==(const AccCharacterData&) const = default;

    int id = 0;
    int lastGacha = 0;
    bool lastNew = false;
};

/// What the player has achieved in a level.
struct LevelData {
    bool operator==(const LevelData&) const = default;

    int star = 0;
    int record = 0;                               ///< The best score.
    std::array<bool, MyDebug::maxStar> isdone{};  ///< Per star mission, at slot - 1.
};

/// A daily or endless mission in progress.
struct MissionSaveData {
    /// A record that expires at the next midnight.
    MissionSaveData();
    bool operator==(const MissionSaveData&) const = default;

    int id = 0;
    int param = 0;  ///< The counter of the first condition.
    PackedDate expire;
    bool isdone = false;
    bool rewarded = false;
};

/// Lifetime statistics. They are raised in memory during a run and saved at its end.
struct StatData {
    bool operator==(const StatData&) const = default;

    int bestScore = 0;
    int bestCombo = 0;
    std::uint64_t accuRun = 0;
    std::uint64_t accuCoin = 0;
    std::uint64_t accuPowerup = 0;
    std::uint64_t accuCrashTile = 0;
    std::uint64_t accuCrashBubble = 0;
    std::uint64_t accuCrashMissile = 0;
    std::uint64_t accuCrashRobot = 0;
    std::uint64_t accuCrashLaser = 0;
    std::uint64_t accuDropTile = 0;
    std::uint64_t accuCrashOilDrum = 0;
    std::uint64_t accuExplosion = 0;
    std::uint64_t accuCrossLaser = 0;
    std::uint64_t accuStompBubble = 0;
    std::uint64_t accuStompRobot = 0;
    int bestScoreOld = 0;
    int bestComboOld = 0;
};
