#pragma once

#include <string_view>
#include <vector>

/// The level indexes that a word names: "7", "11-20", "endless", "tutorial", or "all" for the story. Throws for any
/// other word.
std::vector<int> LevelIndexes(std::string_view word);
