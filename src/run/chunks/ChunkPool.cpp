#include "run/chunks/ChunkPool.h"

#include "engine/content/Content.h"
#include "run/chunks/ChunkReader.h"

// What is read holds nothing of its files, which would otherwise stay parsed for as long as the application.
ChunkPool::ChunkPool() {
    constexpr std::string_view legendFolder = "chunks/legend/";
    Content& content = TheContent();
    for (const std::string& path : content.Files(legendFolder)) legend.Add(content.File(path), "legend");
    for (const std::string& path : content.Files("chunks"))
        if (!path.starts_with(legendFolder)) Add(content.File(path));
    for (const std::string& path : content.Files("chunks")) content.Forget(path);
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
