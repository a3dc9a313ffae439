/*
 * Lays the road ahead of the hero, chunk by chunk. InitChunkData sorts the chunks into ordinary,
 * power-up and skill buckets. LayNextChunk picks one of the three chains, and each of them ends in
 * SetLevelDistance, which moves levelDistance on and makes the chunk current. A call that lays
 * nothing leaves levelDistance as it was, so the next frame tries again.
 */
#include "core/configs/LevelConfig.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/rules/Levels.h"
#include "run/camera/SimpleCameraController.h"
#include "run/chunks/ChunkPool.h"
#include "run/chunks/Rehearsal.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/level/FakeTime.h"
#include "run/level/LevelManager.h"
#include "run/tiles/HeroPrize.h"

namespace {

/// A power-up star that is this far behind the hero has been missed.
constexpr float starMissedDistance = 5;
/// In the endless level, this bucket's first chunk stands in for one that the power-up gate turns away.
constexpr int standInBucket = 5;

}  // namespace

void LevelManager::InitChunkData() {
    const LevelConfig& level = Config();
    chunkDataLevelList = {level.chunkNamePrefix, level.chunkLevels};
    powerupChunkDataLevelList = {level.powerupChunkNamePrefix, level.powerupChunkLevels};
    skillChunkDataLevelList = {level.skillChunkNamePrefix, level.skillChunkLevels};
    levelCounters.assign(chunkDataLevelList.Count(), 0);

    for (const ChunkData& chunk : chunkpool->All()) FileChunk(chunk);
    if (const Rehearsal* rehearsal = App().Find<Rehearsal>())
        for (const ChunkData& chunk : rehearsal->Chunks()) FileChunk(chunk);
}

void LevelManager::FileChunk(const ChunkData& chunk) {
    for (ChunkBuckets* buckets : {&chunkDataLevelList, &powerupChunkDataLevelList, &skillChunkDataLevelList}) {
        if (!buckets->Claims(chunk)) continue;
        if (buckets->Add(chunk)) {
            skillChunkTotal += buckets == &skillChunkDataLevelList;
        } else if (MyDebug::GetSceneIndex() == MyDebug::NormalSceneIndex) {
            Log::Error("invalid level {}", chunk.name);
        }
        // The first list to claim a chunk settles the matter, even when Add refuses it, so no
        // chunk is filed twice.
        return;
    }
}

void LevelManager::LayNextChunk() {
    // A power-up comes before a skill, and neither falls back on the ordinary curve when its chain
    // has no chunk to give. The test flag holds back only the ordinary chunks.
    if (TheRunHero().IsPowerup()) return DoProceduralPowerup();
    if (skillChunkTotal > 0 && TheRunHooks().IsSkillInUse()) return DoProceduralSkill();
    if (!GameManager::Instance().TestFlag()) DoProcedural();
}

void LevelManager::DoProcedural() {
    const std::vector<int>& curve = Config().curveLevels;
    if (curveLevelCounter >= std::ssize(curve)) return;
    if (powerupController && powerupController->Object().Position().x > TheRunHero().Position().x - starMissedDistance)
        return;

    const CurveEntry entry{curve[curveLevelCounter]};
    // Stepped before the chunk is laid, so that its LevelChunk record holds the entry to go on
    // with after a rewind. An entry that lays nothing is spent as well.
    IncreCurveLevelCounter();
    TheRunHooks().RaiseEnergyLevel();
    CheckSpeedUp(entry.Bucket());
    if (entry.NamesChunk()) return LayNamedChunk(entry);
    LayFromBucket(entry.Bucket());
}

void LevelManager::IncreCurveLevelCounter() {
    const int length = static_cast<int>(Config().curveLevels.size());
    // With ten entries and a curveEndLoopNum of 3, the counter goes from 9 to 7 and the last three
    // repeat. With 0 it stays at 10, where DoProcedural stops.
    if (++curveLevelCounter >= length) curveLevelCounter = std::max(0, length - Config().curveEndLoopNum);
}

void LevelManager::LayNamedChunk(CurveEntry entry) {
    const ChunkData* chunk = chunkDataLevelList.Named(entry);
    if (!chunk) return Log::Info("{} not found", chunkDataLevelList.NameOf(entry));
    if (chunk->hasPowerupTile) powerupGate.Force();
    SetLevelDistance(*chunk, false);
}

void LevelManager::LayFromBucket(int bucket) {
    if (chunkDataLevelList[bucket].empty()) return Log::Error("no available chunk, level {}", bucket);
    const ChunkData* chunk = chunkDataLevelList.FreshOf(bucket, levelCounters[bucket]);
    // The gate is asked only about chunks with a power-up tile. One that it turns away is not
    // marked as used, and outside the endless level nothing is laid and the bucket's counter
    // stays.
    if (!chunk->hasPowerupTile || powerupGate.Admit()) {
        chunkDataLevelList.MarkUsed(bucket, *chunk);
    } else if (MyDebug::IsEndlessLevel() && !chunkDataLevelList[standInBucket].empty()) {
        chunk = chunkDataLevelList[standInBucket].front();
    } else {
        return;
    }
    SetLevelDistance(*chunk, false);
    ++levelCounters[bucket];
}

void LevelManager::DoProceduralPowerup() {
    const ChunkData* chunk = NextPowerupChunk();
    if (!chunk) return;
    // The power-up's time counts from its first chunk, however long the last ordinary one took.
    if (currPowerupChunkLevel == 0) TheRunHero().GetPowerup();
    ++currPowerupChunkLevel;
    SetLevelDistance(*chunk, true);
}

const ChunkData* LevelManager::NextPowerupChunk() {
    const ChunkBuckets& buckets = powerupChunkDataLevelList;
    const std::vector<int>& curve = Config().powerupCurveLevels;
    // Without a curve the step itself is the bucket; with one, its entry names a chunk or a
    // bucket. Null past the last bucket or entry keeps the chain from growing.
    if (currPowerupChunkLevel >= buckets.Count()) return nullptr;
    if (curve.empty()) return buckets.AnyOf(currPowerupChunkLevel);
    if (currPowerupChunkLevel >= std::ssize(curve)) return nullptr;
    const CurveEntry entry{curve[currPowerupChunkLevel]};
    return entry.NamesChunk() ? buckets.Named(entry) : buckets.AnyOf(entry.Bucket());
}

void LevelManager::DoProceduralSkill() {
    const ChunkData* chunk = skillChunkDataLevelList.AnyOf(currSkillChunkLevel);
    if (!chunk) return;
    ++currSkillChunkLevel;
    SetLevelDistance(*chunk, true);
}

void LevelManager::EndChain(int& chainStep) {
    if (chainStep == 0) return;
    chainStep = 0;
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    // The ordinary road restarts a screen's width from the camera. Clearing currChunkData then
    // keeps the chain's remaining tiles from spawning, even if DoProcedural lays nothing.
    levelDistance = camera.Object().LocalPosition().x + camera.screenWidth;
    currChunkData = nullptr;
    DoProcedural();
}

void LevelManager::SetLevelDistance(const ChunkData& chunk, bool ignoreNextInterval) {
    const float edge = SimpleCameraController::Instance().GetScreenRight();
    // A chunk that comes late starts at the screen's right edge, not in view.
    if (edge > levelDistance) {
        Log::Info("level delayed {} {}", levelDistance, edge);
        levelDistance = edge;
    }
    // A nextInterval of 0 leaves the gap to the new chunk. From a levelDistance of 100, a gap of 6
    // and a length of 40 give an end of 146.
    const float gap = nextInterval == 0 || ignoreNextInterval ? chunk.interval : nextInterval;
    const float end = levelDistance + gap + chunk.length;
    levelChunkList.push_back({&chunk, levelDistance, end, gap, curveLevelCounter});

    currChunkData = &chunk;
    levelDistance = end;
    nextInterval = chunk.nextInterval;
    ResetCurrTiles();
    CheckFakeTime();
}

void LevelManager::CheckFakeTime() {
    const bool isFake = currChunkData->fakeTime > 0;
    // Once a chunk has had fake time, each later one switches the component on or off. Until then
    // it is not asked for.
    hasFaketime |= isFake;
    if (hasFaketime) Object().Need<FakeTime>().SetEnabled(isFake);
}
