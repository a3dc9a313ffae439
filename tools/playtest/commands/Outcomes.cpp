// Deciding how a run ends, for scripts about what follows it.

#include "support/Outcomes.h"

#include "playtest/script/Vocabulary.h"

namespace {

const bool added = AddCommands({
    {"complete-missions", 1, [](Script&, Words count) { CompleteMissions(RoundToInt(ToNumber(count[0]))); }},
    {"clear-stage", 0, [](Script&, Words) { ClearStage(); }},
    {"lose-run", 0, [](Script&, Words) { LoseRun(); }},
});

}  // namespace
