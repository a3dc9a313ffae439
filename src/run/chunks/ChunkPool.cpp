#include "run/chunks/ChunkPool.h"

#include "engine/content/Content.h"
#include "run/chunks/ChunkReader.h"

ChunkPool::ChunkPool() {
    constexpr std::string_view legendFolder = "chunks/legend/";
    for (const std::string& path : TheContent().Files(legendFolder)) legend.Add(TheContent().File(path), "legend");
    for (const std::string& path : TheContent().Files("chunks"))
        if (!path.starts_with(legendFolder)) Add(TheContent().File(path));
}

void ChunkPool::Add(const Node& source) {
    for (const Node& chunk : source.IsMap() ? std::span(&source, 1) : source.Items()) {
        const Node& name = chunk["name"];
        if (Find(name.Text())) name.Fail("there is a chunk {} already", name.Text());
        chunkDatas.push_back(ReadChunk(chunk, legend));
        chunkDataDict.emplace(name.Text(), &chunkDatas.back());
    }
}

const ChunkData* ChunkPool::Find(std::string_view name) const {
    const auto found = chunkDataDict.find(name);
    return found == chunkDataDict.end() ? nullptr : found->second;
}
