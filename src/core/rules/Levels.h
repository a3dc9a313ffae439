#pragma once

#include <functional>

#include "core/save/Records.h"
#include "engine/app/Service.h"

struct LevelConfig;

/// The level of the run, which the run's flow chooses and keeps: the rules only ask. Unanswered, none is chosen.
struct ChosenLevel : Service {
    std::function<int()> index;
};

// Levels, chapters and stars. A `level` counts from 1; a `levelIndex` and a `chapter` count from 0.
namespace MyDebug {

/// A copy of the level's saved record; an empty one if it was never played. Change records in `levelDict`.
LevelData GetLevelData(int level);
LevelData GetLevelDataByIndex(int levelIndex);
/// Null when there is no such story level.
const LevelConfig* GetLevelConfig(int level);
/// The first level without a star; one past the last when all have one.
int GetCurrentLevel();
bool IsLevelLocked(int level);
/// Whether the chosen level is the endless one.
bool IsEndlessLevel();

int GetFinalChapter();
int GetChapterNum();
/// The chapter of the current level, or the final one when the story is finished.
int GetCurrentChapter();

/// Raises each level's stars to the number of its completed missions.
void CheckStarNum();
int GetStarNum();
int GetStarNumByChapter(int chapter);
/// The stars that a chapter holds.
int GetStarTotal(int chapter);
/// The endless missions completed. Saved ids that no longer name one are dropped.
int GetEndlessStarNum();
/// The coins for all three stars of a level, or of the endless level while that is the chosen one.
int GetLevelStarsReward(int level);

}  // namespace MyDebug
