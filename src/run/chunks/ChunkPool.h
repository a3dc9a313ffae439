#pragma once

#include <deque>

#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "run/chunks/ChunkData.h"
#include "run/chunks/Legend.h"

/// All chunks of content/chunks. They are read on first use, and stay where they are for as long as the application.
class ChunkPool : public Service {
public:
    ChunkPool();

    /// Reads one more chunk, or a list of them.
    void Add(const Node& source);
    /// Null when there is none of that name.
    const ChunkData* Find(std::string_view name) const;
    const std::deque<ChunkData>& All() const { return chunkDatas; }

private:
    Legend legend;
    std::deque<ChunkData> chunkDatas;
    StringMap<const ChunkData*> chunkDataDict;
};

inline ChunkPool& TheChunks() {
    return App().Use<ChunkPool>();
}
