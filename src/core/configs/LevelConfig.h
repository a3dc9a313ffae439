#pragma once

#include <string>
#include <vector>

#include "core/configs/Configs.h"

/// How fast energy drains; named in content/configs/energy.yaml.
struct EnergyConfig {
    static constexpr std::string_view source = "configs/energy";
    static void Describe(Type<EnergyConfig>& type);

    std::string name;
    std::vector<float> energyRates;  ///< A factor for each step of the curve; the last one holds from there on.
};

/// How a level is laid out; named in content/configs/levels/.
struct LevelConfig {
    static constexpr std::string_view source = "configs/levels";
    static void Describe(Type<LevelConfig>& type);

    std::string name;
    int chapter = 0;  ///< From 0. It also chooses the background.
    bool hasCheckpoint = false;
    bool endOnMissionComplete = false;
    bool isTutorial = false;    ///< Such a run sets no best score and is not counted.
    float bulletSpawnTime = 0;  ///< The warning before a missile; 0 keeps the warning's own time.

    std::string chunkNamePrefix = "C";
    int chunkLevels = 10;  ///< The number of buckets.
    float forwardDistance = 30;
    float backwardDistance = 30;
    std::vector<int> curveLevels;  ///< A bucket for each step; 100 and more names one chunk.
    int curveEndLoopNum = 0;       ///< How many of the last steps repeat for ever.

    std::string powerupChunkNamePrefix = "P";
    int powerupChunkLevels = 10;
    std::vector<int> powerupCurveLevels;
    std::string skillChunkNamePrefix = "S";
    int skillChunkLevels = 1;

    std::vector<float> speeds;
    std::vector<int> speedLevels;                ///< The bucket at which each further speed starts.
    const EnergyConfig* energyConfig = nullptr;  ///< Null for the default one.

    bool isOpen = true;
    int starThreshold = 0;  ///< The stars that it takes to enter.
};
