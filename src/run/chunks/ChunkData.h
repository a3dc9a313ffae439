#pragma once

#include <string>
#include <vector>

#include "engine/base/Math.h"

enum class EChunkType { Tile, Missile, Robot, Laser, Boost, Bubble, MissileR, Wind, TNT, PowerupTile, PowerupMissile };

/// Every place at which a chunk has one kind of tile.
struct ChunkTileData {
    std::string name;           ///< The tile's template.
    std::vector<Vec2> posList;  ///< From the chunk's left end, in ascending x.
};

/// A hand-made stretch of level; see content/chunks/README.md.
struct ChunkData {
    std::string name;    ///< A prefix, two digits for its bucket, and the rest.
    float interval = 0;  ///< The gap before it, unless the previous chunk asks for one.
    float length = 0;
    std::vector<ChunkTileData> chunkTiles;
    float nextInterval = 0;  ///< The gap after it; 0 leaves that to the next chunk.
    bool hasPowerupTile = false;
    int minLevel = -1;
    float fakeTime = 0;  ///< The seconds of skill time that crossing it stands for, at any speed.
    EChunkType chunkType = EChunkType::Tile;
};

/// A chunk as it was laid in a run.
struct LevelChunk {
    const ChunkData* chunk = nullptr;
    float start = 0;  ///< Where the gap before it begins.
    float end = 0;
    float interval = 0;
    int nextCurveEntry = 0;  ///< Where the difficulty curve went on after it.
};
