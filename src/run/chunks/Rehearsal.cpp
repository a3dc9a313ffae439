/*
 * Copies chosen chunks under numbered names and makes a level's curve list those numbers, so
 * Choose has to come before Adapt.
 */
#include "run/chunks/Rehearsal.h"

#include <numeric>

#include "engine/content/Node.h"
#include "run/chunks/ChunkPool.h"

namespace {

constexpr std::string_view prefix = "Rehearsal";
constexpr int firstEntry = 100;

}  // namespace

void Rehearsal::Choose(std::span<const std::string> names) {
    chunks.clear();
    for (const std::string& name : names) {
        const ChunkData* chunk = TheChunks().Find(name);
        if (!chunk) throw ContentError(fmt::format("there is no chunk {}", name));
        // The first is Rehearsal0100 and the next Rehearsal0101, matching the 100 and 101 that
        // Adapt puts in curveLevels.
        const std::string newName = fmt::format("{}{:04}", prefix, firstEntry + chunks.size());
        chunks.emplace_back(*chunk).name = newName;
    }
}

const LevelConfig& Rehearsal::Adapt(const LevelConfig& level) {
    // Overwrites the config that an earlier call returned.
    config = level;
    config.chunkNamePrefix = prefix;
    config.curveLevels.resize(chunks.size());
    std::iota(config.curveLevels.begin(), config.curveLevels.end(), firstEntry);
    config.curveEndLoopNum = 0;
    config.speedLevels.clear();
    return config;
}
