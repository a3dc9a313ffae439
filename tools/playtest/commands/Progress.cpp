// How far the player has come.

#include <fmt/format.h>

#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "playtest/script/Vocabulary.h"

namespace {

using Detail = std::string_view;
using fmt::to_string;

// Plain `stars` gives the player's own count, while `stars.3` gives the stars in level data 3; the
// number is passed on without any shift.
std::string Stars(Script&, Detail level) {
    return to_string(level.empty() ? MyDebug::GetStarNum() : MyDebug::GetLevelData(RoundToInt(ToNumber(level))).star);
}

const bool added = AddReadings({
    {"stars", Stars},
    {"heroes", [](Script&, Detail) { return to_string(RuntimeData::Instance().characterDict->size()); }},
});

}  // namespace
