#pragma once

#include <array>
#include <string>

#include "core/rules/Constants.h"

enum class PilotKind { Autopilot, Masher, AirMasher, Flier, Random, Idle };

/// One run, by a player who has come as far as its level.
struct Trial {
    int levelIndex = 0;
    std::string hero;
    PilotKind pilot = PilotKind::Autopilot;
    int seed = 1;
    int missionSlot = -1;  ///< The star that the autopilot plays for, from 0; -1 for none.
    std::string style;     ///< Further fields of its `Style`, as in "coins: 5, hurts: -20".
    bool tellsStory = false;
    int missionID = 0;  ///< A mission that takes the place of the first, and is played for.
};

/// How a trial went.
struct Outcome {
    bool isCleared = false;  ///< Without a fall, even where a checkpoint would forgive one.
    float seconds = 0;
    float energy = 0;  ///< The share of the bar that was left.
    int coins = 0;
    int hurts = 0;
    int stages = 0;  ///< Stage clears, which the endless level has many of.
    std::array<bool, MyDebug::maxStar> isEarned{};
    std::array<int, MyDebug::maxStar> counts{};  ///< The highest that each mission's first counter came.
    std::array<int, MyDebug::maxStar> targets{};
};

/// Plays it in an application of its own. With `tellsStory` it prints the chunks, the energy and the hits.
Outcome Play(const Trial& trial);
