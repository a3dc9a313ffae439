// Going straight into a run, and what can be asked of one.

#include <fmt/format.h>

#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/score/ScoreManager.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/LevelNumbers.h"
#include "run/chunks/ChunkData.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/run/UIStart.h"
#include "support/EnterRun.h"

namespace {

using Detail = std::string_view;
using fmt::to_string;

void Enter(Script& script, Words arguments) {
    // `press` numbers new fingers by the size of this map, so emptying it makes a new run count
    // from 1 again.
    script.pressed.clear();
    // Has to be set before the launch. The level and the chunk names are copied into the function,
    // because the arguments are only views and it may outlive them. Of several level indexes, the
    // first is taken.
    script.session.customStart = [levelIndex = LevelIndexes(arguments[0]).front(),
                                  chunks = std::vector(arguments.begin() + 1, arguments.end())] {
        EnterRun(levelIndex, chunks);
    };
    script.session.Launch();
    script.session.Frame();
}

void Run(Script& script, Words arguments) {
    Enter(script, arguments);
    // Unlike `enter`, goes on past the start screen with a tap, unless the game has started
    // already.
    if (!GameManager::Instance().IsGameStarted()) UIStart::Instance()->OnTap();
    script.session.Frame();
}

std::string CurrentChunk(Script&, Detail) {
    const ChunkData* chunk = LevelManager::Instance().currChunkData;
    // Reads as empty text while there is no current chunk.
    return chunk ? chunk->name : "";
}

// Only the level is required; any further words name chunks.
const bool addedCommands = AddCommands({{"enter", 1, Enter}, {"run", 1, Run}});

const bool addedReadings = AddReadings({
    {"chunk", CurrentChunk},
    {"running", [](Script&, Detail) { return to_string(int{GameManager::Instance().IsRunning()}); }},
    {"energy", [](Script&, Detail) { return to_string(EnergyController::Instance().Curr()); }},
    {"score", [](Script&, Detail) { return to_string(ScoreManager::Instance().Score()); }},
    {"coins", [](Script&, Detail) { return to_string(TheHero().Coins()); }},
});

}  // namespace
