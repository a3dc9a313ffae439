#pragma once

#include "run/chunks/ChunkData.h"

// What a tool that makes chunks works with. A run reads none of it.

/// A chunk's values while its tiles are still being placed.
struct ChunkController {
    float interval = 10;
    float nextInterval = 0;
    float length = 10;
    int minLevel = -1;
    float fakeTime = 0;
    EChunkType chunkType = EChunkType::Tile;
};

struct ProceduralChunk {
    const ChunkData* chunk = nullptr;
    int prob = 0;  ///< A weight.
};

struct ProceduralLevelData {
    std::vector<ProceduralChunk> chunkList;
};

/// Weighted chunks for each step of difficulty.
struct ProceduralData {
    std::vector<ProceduralLevelData> datalist;
};
