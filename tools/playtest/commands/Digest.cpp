// The whole state of a run in one word, so that two plays of the same seed and touches can be told apart.

#include <fmt/format.h>

#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/score/ScoreManager.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "missions/combo/ComboManager.h"
#include "playtest/script/Vocabulary.h"
#include "run/chunks/ChunkData.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"

namespace {

/// FNV-1a.
std::uint64_t Hash(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char each : text) hash = (hash ^ static_cast<unsigned char>(each)) * 0x100000001b3;
    return hash;
}

/// What is written down first, so that a difference can be found by printing it instead.
std::string State(Script& script) {
    const PlayerController& hero = TheHero();
    const ChunkData* chunk = LevelManager::Instance().currChunkData;
    // A copy, so that looking does not change what comes next.
    Random chance = Chance();
    std::string state = fmt::format(
        "score {} coins {} combo {} energy {:.3f} hero {:.3f} {:.3f} moving {:.3f} {:.3f} dead {} chunk {} objects {} "
        "chance {} frame {}",
        ScoreManager::Instance().Score(), hero.Coins(), ComboManager::Instance().Combo(),
        EnergyController::Instance().Curr(), hero.Position().x, hero.Position().y, hero.ModifiedSpeed(), hero.SpeedY(),
        hero.IsDead(), chunk ? chunk->name : "-", TheWorld().Objects().size(), chance.Range(0, 1 << 30),
        Time::FrameCount());
    // Every crash, pick-up and hit goes over the bus.
    for (const auto& [message, times] : script.session.Sent()) state += fmt::format(" {} {}", message, times);
    return state;
}

std::string Digest(Script& script, std::string_view) {
    const std::uint64_t hash = Hash(State(script));
    // Not a number, so that `==` compares it whole.
    return fmt::format("{:08x}-{:08x}", hash >> 32, hash & 0xffffffff);
}

const bool addedReadings = AddReadings({
    {"digest", Digest},
    {"state", [](Script& script, std::string_view) { return State(script); }},
});

}  // namespace
