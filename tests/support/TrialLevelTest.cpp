/*
 * Replaces a level's configuration with the test's own, then runs it and reports which chunks were
 * laid.
 */
#include "support/TrialLevelTest.h"

#include "actors/energy/EnergyController.h"
#include "core/rules/Constants.h"

void TrialLevelTest::StartLevel(std::string_view fields, int levelIndex) {
    const Res& res = Res::Instance();
    const LevelConfig& authored =
        levelIndex == MyDebug::endlessLevelIndex ? *res.endlessConfig : *res.levelConfigs->at(levelIndex);
    LevelConfig& level = const_cast<LevelConfig&>(authored);  // This application's own copy.
    // This resets every field that the authored level had set, so only the prefixes and the test's
    // fields count. It must happen before StartRun loads the level.
    level = {.chunkNamePrefix = "t", .powerupChunkNamePrefix = "u", .skillChunkNamePrefix = "v"};
    ReadInto(Node::Parse(fields, "test"), level);

    StartRun(levelIndex);
    // The hero and the energy controller are reached only once the run has started.
    TheHero().SetDamageMod(0);
    EnergyController::Instance().SetDecreaseMod(0);
}

std::vector<std::string> TrialLevelTest::Laid() {
    std::vector<std::string> names;
    for (const LevelChunk& laid : Level().levelChunkList) names.push_back(laid.chunk->name);
    return names;
}

void TrialLevelTest::RunUntilLaid(std::size_t count) {
    RunUntil([=] { return Level().levelChunkList.size() >= count; });
}
