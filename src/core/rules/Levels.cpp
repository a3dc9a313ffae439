/*
 * Answers questions about story progress by joining the level table with the saved level records.
 * The current level, the chapters and the star totals are not kept anywhere: each call counts them
 * again from `levelDict`, through GetLevelData and GetLevelConfig. Only CheckStarNum and
 * GetEndlessStarNum write, and they save just when they have changed something.
 */
#include "core/rules/Levels.h"

#include <algorithm>

#include "core/base/Lookup.h"
#include "core/rules/Ids.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/app/Application.h"

namespace {

int LevelCount() {
    return static_cast<int>(Res::Instance().levelConfigs->size());
}

template <class Term>
int SumOverLevels(Term term) {
    int sum = 0;
    for (int level = 1; level <= LevelCount(); ++level) sum += term(level);
    return sum;
}

// The config is dereferenced unchecked, so `level` must lie between 1 and LevelCount(), as it does
// inside SumOverLevels.
bool IsInChapter(int level, int chapter) {
    return MyDebug::GetLevelConfig(level)->chapter == chapter;
}

// An id without a row counts as not endless, which is how GetEndlessStarNum comes to drop it.
bool IsEndlessMission(int id) {
    const ResMission* row = Res::Instance().resMissionData->Get(id);
    return row && (row->category == EMissionCategory::Endless || row->category == EMissionCategory::EndlessBak);
}

}  // namespace

namespace MyDebug {

LevelData GetLevelData(int level) {
    const LevelData* record = Lookup(*RuntimeData::Instance().levelDict, level);
    return record ? *record : LevelData{};
}

LevelData GetLevelDataByIndex(int levelIndex) {
    return GetLevelData(levelIndex + 1);
}

const LevelConfig* GetLevelConfig(int level) {
    return level >= 1 && level <= LevelCount() ? (*Res::Instance().levelConfigs)[level - 1] : nullptr;
}

// Stops at the first gap: with stars on levels 1, 2 and 4 the answer is 3, so IsLevelLocked still
// reports 4 as locked.
int GetCurrentLevel() {
    int level = 1;
    while (level <= LevelCount() && GetLevelData(level).star > 0) ++level;
    return level;
}

bool IsLevelLocked(int level) {
    return GetCurrentLevel() < level;
}

bool IsEndlessLevel() {
    const std::function<int()>& chosen = App().Use<ChosenLevel>().index;
    // Calling an empty std::function throws, hence the test before the call.
    return chosen && chosen() == endlessLevelIndex;
}

int GetFinalChapter() {
    const LevelConfig* last = GetLevelConfig(LevelCount());
    return last ? last->chapter : 0;
}

int GetChapterNum() {
    return GetFinalChapter() + 1;
}

int GetCurrentChapter() {
    const LevelConfig* current = GetLevelConfig(GetCurrentLevel());
    // Once every level has a star, GetCurrentLevel is one past the table and has no config.
    return current ? current->chapter : GetFinalChapter();
}

void CheckStarNum() {
    auto& records = RuntimeData::Instance().levelDict;
    for (auto& [level, record] : *records) {
        const int done = static_cast<int>(std::ranges::count(record.isdone, true));
        // Stars only rise: two missions done lift 1 star to 2 but leave 3 alone. Records of levels
        // that the table lacks are skipped.
        if (!GetLevelConfig(level) || record.star >= done) continue;
        record.star = done;
        records.Save();
    }
}

int GetStarNum() {
    return SumOverLevels([](int level) { return GetLevelData(level).star; });
}

int GetStarNumByChapter(int chapter) {
    return SumOverLevels([chapter](int level) { return IsInChapter(level, chapter) ? GetLevelData(level).star : 0; });
}

int GetStarTotal(int chapter) {
    return SumOverLevels([chapter](int level) { return IsInChapter(level, chapter) ? maxStar : 0; });
}

int GetEndlessStarNum() {
    auto& completed = RuntimeData::Instance().completedEndlessList;
    if (std::erase_if(*completed, std::not_fn(IsEndlessMission)) > 0) completed.Save();
    return static_cast<int>(completed->size());
}

int GetLevelStarsReward(int level) {
    if (IsEndlessLevel()) return Hardcode("endlessstarreward");
    int coins = 0;
    for (int slot = 1; slot <= maxStar; ++slot) {
        // Level 7 adds up missions 701 to 703; one without a row adds nothing.
        if (const ResMission* row = Res::Instance().resMissionData->Get(GetLevelMissionID(level, slot)))
            coins += row->coin;
    }
    return coins;
}

}  // namespace MyDebug
