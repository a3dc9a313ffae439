/*
 * Turns a word for levels into indexes that count from zero, and checks it against the story
 * levels that the configs hold.
 */
#include "playtest/session/LevelNumbers.h"

#include <numeric>
#include <stdexcept>

#include <fmt/core.h>

#include "core/configs/LevelConfig.h"
#include "core/rules/Constants.h"
#include "engine/base/Strings.h"

namespace {

/// A command line is read before any game is opened, so this makes an application of its own.
int CountStoryLevels() {
    const Application application;
    int count = 0;
    const std::vector<std::string> names = TheConfigs<LevelConfig>().Names();
    while (std::ranges::count(names, fmt::format("level{}", count + 1)) > 0) ++count;
    return count;
}

}  // namespace

std::vector<int> LevelIndexes(std::string_view word) {
    if (word == "tutorial") return {-1};
    if (word == "endless") return {MyDebug::endlessLevelIndex};
    // Counted once, on the first word that needs it, because each count makes an application.
    static const int storyLevels = CountStoryLevels();
    const std::vector<std::string_view> ends = Split(word, '-');
    // "7" has one part, which is both ends; "11-20" gives the indexes 10 to 19. What is no number
    // becomes 0 and is refused below.
    const int first = word == "all" ? 1 : ParseNumber<int>(ends.front()).value_or(0);
    const int last = word == "all" ? storyLevels : ParseNumber<int>(ends.back()).value_or(0);
    if (first < 1 || last < first || last > storyLevels) throw std::invalid_argument(fmt::format("no level {}", word));

    std::vector<int> indexes(last - first + 1);
    std::iota(indexes.begin(), indexes.end(), first - 1);
    return indexes;
}
