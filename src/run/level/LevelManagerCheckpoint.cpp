/*
 * Records a checkpoint and winds the level back to it. DoCheckpoint takes up the stored chunk and
 * tutorial step, and has the rewind restore the road's end and the tile counters. The shift comes
 * last, because the rewind would overwrite an earlier one.
 */
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/level/LevelManager.h"

void LevelManager::SetCheckpoint(float pos) {
    if (pos == checkpoint.pos) return;
    const RunHooks& hooks = TheRunHooks();
    checkpoint = {pos, currChunkData, hooks.TutorialStep(), hooks.Score()};
}

void LevelManager::DoCheckpoint(float offset) {
    currChunkData = checkpoint.chunk;
    if (currChunkData) RewindToCheckpointChunk();
    if (checkpoint.eventIndex != -1) TheRunHooks().SetTutorialStep(checkpoint.eventIndex);
    TileEvent(ETileEvent::Checkpoint);
    if (offset != 0) ShiftLevel(offset);
}

void LevelManager::RewindToCheckpointChunk() {
    // Searched from the newest, so a chunk that was laid twice is found where it was laid last.
    const auto laid =
        std::ranges::find(levelChunkList.rbegin(), levelChunkList.rend(), currChunkData, &LevelChunk::chunk);
    if (laid != levelChunkList.rend()) {
        curveLevelCounter = laid->nextCurveEntry;
        levelDistance = laid->end;
        levelChunkList.erase(laid.base(), levelChunkList.end());
    }
    nextInterval = currChunkData->nextInterval;

    // Compared as they were spawned, in the world: rounding must not put the checkpoint's own flag ahead of itself.
    const auto isPassed = [this](Vec2 tile) { return tile.x + ChunkOrigin() <= checkpoint.pos; };
    // The count of passed tiles becomes the index of the next one, so each posList must be in
    // order of x. With the origin at 100 and the checkpoint at 108, tiles at 2, 8 and 15 give 2.
    currTiles.clear();
    for (const ChunkTileData& tiles : currChunkData->chunkTiles)
        currTiles.push_back(std::ranges::count_if(tiles.posList, isPassed));
}

void LevelManager::CheckNextTile(const std::string& tileName) {
    constexpr float lead = 4;
    if (!currChunkData) return;
    const auto& entries = currChunkData->chunkTiles;
    const auto tiles = std::ranges::find(entries, tileName, &ChunkTileData::name);
    if (tiles == entries.end()) return;
    const std::size_t next = currTiles[tiles - entries.begin()];
    if (next >= tiles->posList.size()) return;

    const float shift = TheRunHero().Position().x + lead - (ChunkOrigin() + tiles->posList[next].x);
    Log::Info("{}", shift);
    ShiftLevel(shift);
}

void LevelManager::ShiftLevel(float offset) {
    checkpoint.pos += offset;
    levelDistance += offset;
    // The rewind reads this end back as levelDistance, so both must move together.
    if (!levelChunkList.empty()) levelChunkList.back().end = levelDistance;
}
