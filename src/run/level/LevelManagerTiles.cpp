/*
 * Spawns the current chunk's tiles as they near the screen and has the next chunk laid in time.
 * For each tile entry of the chunk, currTiles holds the index of its next position. Tiles go
 * before LayNextChunk in a frame, since a new chunk replaces currChunkData and resets those
 * counters.
 */
#include "engine/content/Templates.h"
#include "engine/pool/Pool.h"
#include "run/camera/SimpleCameraController.h"
#include "run/chunks/ChunkPool.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"

namespace {

// Both are measured from the screen's right edge.
constexpr float tileHorizon = 4;
// Less than tileHorizon, so that a chunk's last tiles are out before the next chunk takes over:
// with the edge at 200, tiles spawn up to 204, while the road is extended once it ends within 201.
constexpr float chunkHorizon = 1;

/// Moving lasers this close together appear together, so that they sweep in step.
constexpr float laserPairDistance = 5;

bool IsPairedWithNext(const ChunkTileData& tiles, std::size_t index) {
    return index + 1 < tiles.posList.size() && Contains(tiles.name, "LaserMove") &&
           tiles.posList[index + 1].x - tiles.posList[index].x <= laserPairDistance;
}

}  // namespace

void LevelManager::OnFrame() {
    if (!GameManager::Instance().IsGameStarted()) return;
    for (std::size_t i = 0; currChunkData && i < currTiles.size(); ++i)
        SpawnTilesInReach(currChunkData->chunkTiles[i], currTiles[i]);
    if (!SimpleCameraController::Instance().IsOffScreenRight(levelDistance - chunkHorizon)) LayNextChunk();
}

/// Makes room now, so that no chunk has to in the middle of the run.
void LevelManager::InitCurrTiles() {
    for (const ChunkData& chunk : chunkpool->All()) currTiles.reserve(chunk.chunkTiles.size());
}

void LevelManager::ResetCurrTiles() {
    currTiles.assign(currChunkData->chunkTiles.size(), 0);
}

void LevelManager::SpawnTilesInReach(const ChunkTileData& tiles, std::size_t& next) {
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    while (next < tiles.posList.size() &&
           !camera.IsOffScreenRight(ChunkOrigin() + tiles.posList[next].x - tileHorizon)) {
        // Asked before the first spawn moves next on. Of lasers at 10, 14 and 18, the first two
        // come out together and the third is judged afresh.
        const bool isPair = IsPairedWithNext(tiles, next);
        SpawnNextTile(tiles, next);
        if (isPair) SpawnNextTile(tiles, next);
    }
}

void LevelManager::SpawnNextTile(const ChunkTileData& tiles, std::size_t& next) {
    // Moving next on first means that a name without a template is skipped, not tried again every
    // frame. currTilePos holds the place within the chunk only during the spawn.
    currTilePos = tiles.posList[next++];
    SpawnTile(tiles.name, currTilePos + Vec2(ChunkOrigin(), 0));
    currTilePos = {0, 0};
}

SceneObject* LevelManager::SpawnTile(std::string_view name, Vec2 pos) {
    if (App().Use<Templates>().Has(name)) return &Pool::Named("Tiles").Spawn(Template::Named(name), pos);
    Log::Error("tile prefab not found: {}", name);
    return nullptr;
}
