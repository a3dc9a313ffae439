// What can be asked of the missions, the combo and the tutorial.

#include <fmt/format.h>

#include "missions/combo/ComboManager.h"
#include "missions/model/MissionManager.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "playtest/script/Vocabulary.h"

namespace {

using Detail = std::string_view;
using fmt::to_string;

// Reads -1 while there is no tutorial manager, so a script can compare `step` at any time. The
// pointer has to be tested before its index is read.
std::string Step(Script&, Detail) {
    const TutorialEventManager* steps = TutorialEventManager::Instance();
    return to_string(steps ? steps->currEventIndex : -1);
}

// None of these looks at its detail, so words after a dot change nothing.
const bool addedReadings = AddReadings({
    {"step", Step},
    {"combo", [](Script&, Detail) { return to_string(ComboManager::Instance().Combo()); }},
    {"missions", [](Script&, Detail) { return to_string(MissionManager::Instance().CompletedMissionNum()); }},
});

}  // namespace
