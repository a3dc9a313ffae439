/*
 * Binds energy tables and level layouts to their content keys. `energyRates` is the one key marked
 * as required. Neither type binds `name`, because `Configs::Find` sets it from the entry's key
 * before it reads the fields.
 */
#include "core/configs/LevelConfig.h"

void EnergyConfig::Describe(Type<EnergyConfig>& type) {
    type.Required("energyRates", &EnergyConfig::energyRates);
}

// Content gives `energyConfig` as the name of an energy entry, which `Reader<const T*>` looks up,
// so reading a level can also load that entry. A null node gives a null pointer, while an unknown
// name makes the node fail.
void LevelConfig::Describe(Type<LevelConfig>& type) {
    type.Field("chapter", &LevelConfig::chapter)
        .Field("hasCheckpoint", &LevelConfig::hasCheckpoint)
        .Field("endOnMissionComplete", &LevelConfig::endOnMissionComplete)
        .Field("isTutorial", &LevelConfig::isTutorial)
        .Field("bulletSpawnTime", &LevelConfig::bulletSpawnTime)
        .Field("chunkNamePrefix", &LevelConfig::chunkNamePrefix)
        .Field("chunkLevels", &LevelConfig::chunkLevels)
        .Field("forwardDistance", &LevelConfig::forwardDistance)
        .Field("backwardDistance", &LevelConfig::backwardDistance)
        .Field("curveLevels", &LevelConfig::curveLevels)
        .Field("curveEndLoopNum", &LevelConfig::curveEndLoopNum)
        .Field("powerupChunkNamePrefix", &LevelConfig::powerupChunkNamePrefix)
        .Field("powerupChunkLevels", &LevelConfig::powerupChunkLevels)
        .Field("powerupCurveLevels", &LevelConfig::powerupCurveLevels)
        .Field("skillChunkNamePrefix", &LevelConfig::skillChunkNamePrefix)
        .Field("skillChunkLevels", &LevelConfig::skillChunkLevels)
        .Field("speeds", &LevelConfig::speeds)
        .Field("speedLevels", &LevelConfig::speedLevels)
        .Field("energyConfig", &LevelConfig::energyConfig)
        .Field("isOpen", &LevelConfig::isOpen)
        .Field("starThreshold", &LevelConfig::starThreshold);
}
