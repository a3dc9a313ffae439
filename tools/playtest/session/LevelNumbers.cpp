#include "playtest/session/LevelNumbers.h"

#include <numeric>

#include "core/rules/Constants.h"
#include "engine/base/Strings.h"

namespace {

constexpr int storyLevels = 40;

}  // namespace

std::vector<int> LevelIndexes(std::string_view word) {
    if (word == "tutorial") return {-1};
    if (word == "endless") return {MyDebug::endlessLevelIndex};
    const std::vector<std::string_view> ends = Split(word, '-');
    const int first = word == "all" ? 1 : ParseNumber<int>(ends.front()).value_or(0);
    const int last = word == "all" ? storyLevels : ParseNumber<int>(ends.back()).value_or(0);
    if (first < 1 || last < first || last > storyLevels) throw std::invalid_argument(fmt::format("no level {}", word));

    std::vector<int> indexes(last - first + 1);
    std::iota(indexes.begin(), indexes.end(), first - 1);
    return indexes;
}
