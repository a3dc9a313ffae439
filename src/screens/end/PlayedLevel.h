#pragma once

#include "core/configs/LevelConfig.h"
#include "core/rules/Levels.h"
#include "run/flow/GameManager.h"

/// The saved record of the level that is being played.
inline LevelData PlayedLevelRecord() {
    return MyDebug::GetLevelDataByIndex(GameManager::Instance().levelIndex);
}

/// The story level after the one that is being played; null when there is none, or it is not open.
inline const LevelConfig* OpenNextLevel() {
    const LevelConfig* next = MyDebug::GetLevelConfig(GameManager::Instance().levelIndex + 2);
    return next && next->isOpen ? next : nullptr;
}
