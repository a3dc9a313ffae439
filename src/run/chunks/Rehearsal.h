#pragma once

#include <span>

#include "core/configs/LevelConfig.h"
#include "engine/app/Service.h"
#include "run/chunks/ChunkData.h"

/// Tries chunks out in the real run scene: once this service exists, every run lays them in place of its own curve.
class Rehearsal : public Service {
public:
    /// Chunks of any names, to be laid once each and in this order. Throws for an unknown name.
    void Choose(std::span<const std::string> names);
    /// The level as it is, but for its curve.
    const LevelConfig& Adapt(const LevelConfig& level);
    /// Copies of the chosen chunks, under the names that the adapted curve gives.
    const std::vector<ChunkData>& Chunks() const { return chunks; }

private:
    std::vector<ChunkData> chunks;
    LevelConfig config;
};
