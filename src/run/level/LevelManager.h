#pragma once

#include <deque>

#include "core/base/Singleton.h"
#include "run/chunks/ChunkBuckets.h"
#include "run/level/ETileEvent.h"
#include "run/level/LevelHazard.h"
#include "run/level/MissileWarning.h"
#include "run/level/Registry.h"

class Animator;
class BackgroundController;
class ChunkPool;
class CorrectorController;
class DestructibleTile;
class HeroPrize;
class TileController;
struct LevelConfig;

/// Where a run restarts.
struct Checkpoint {
    float pos = 0;  ///< 0 while none is recorded.
    const ChunkData* chunk = nullptr;
    int eventIndex = -1;  ///< The tutorial's step, or -1.
    int score = 0;
};

/// Lays the level ahead of the camera, chunk by chunk, knows everything that lives in it, and brings it to its end.
/// Disabling it stops the laying.
class LevelManager : public Singleton<LevelManager> {
public:
    static void Describe(Type<LevelManager>& type);

    /// This run's configuration, chosen at the first call.
    const LevelConfig& Config();

    // Starting

    /// Starts the tutorial at once; any other run waits for a tap on the start panel.
    void StartEvent();
    void InitializePlayer();
    void InitChunkData();

    // Laying

    /// Takes a tile from the pool "Tiles". Null, with an error, when there is no such template.
    SceneObject* SpawnTile(std::string_view name, Vec2 pos);
    /// These two go back to the level's own chunks, at the screen's right edge.
    void OnPowerupEnd() { EndChain(currPowerupChunkLevel); }
    void OnSkillStop() { EndChain(currSkillChunkLevel); }
    /// Whether those two would now throw the rest of a chunk away.
    bool IsLayingPowerupChunks() const { return currPowerupChunkLevel > 0; }
    bool IsLayingSkillChunks() const { return currSkillChunkLevel > 0; }
    /// The speed of the step that the curve has reached.
    float CurrSpeed();
    /// Finishes a change of speed at once.
    void CheckSpeedUpDone();

    float levelDistance = 0;    ///< Where the laid level ends.
    int curveLevelCounter = 0;  ///< The next entry of the difficulty curve.
    const ChunkData* currChunkData = nullptr;
    Vec2 currTilePos{0, 0};  ///< While a chunk's tile is being spawned, its place in the chunk.
    std::vector<LevelChunk> levelChunkList;
    bool hasFaketime = false;          ///< Once a chunk with fake time is laid, it stays set.
    Ref<HeroPrize> powerupController;  ///< The level waits for this star to be caught or missed.

    // What lives in it

    /// Tells the tiles, destructibles, lasers, robots and missiles, in that order.
    void TileEvent(ETileEvent tileEvent);

    Registry<TileController> tileList;
    Registry<DestructibleTile> destructibleList;
    Registry<LevelHazard> laserList;
    Registry<LevelHazard> enemyList;
    Registry<LevelHazard> bulletList;
    Registry<CorrectorController> correctorList;
    std::deque<Ref<MissileWarning>> bulletWarningList;  ///< Each "ShootEvent" fires the oldest.

    float spawnMinY = -4.5f;
    float spawnMaxY = 4.5f;
    Ref<SceneObject> DebugSpawn;  ///< At the height at which the hero appears.
    Ref<Animator> coinAnimSync;   ///< The spin that all coins keep in step with.

    // Backgrounds

    /// Null in a scene without backgrounds.
    BackgroundController* CurrBackground() const;
    /// Shows the current background. The endless level first moves on to the next one, and quickens.
    void ToNextBackground();
    float CurrTimeBase() const { return currTimeBase; }

    int currBackgroundIndex = 0;
    Ref<BackgroundController> powerupBackground;

    // Ending

    /// A story level's stage-clear mark was reached.
    bool IsClear() const { return isClear; }
    /// The level is won and its closing sequence plays: a death now brings neither a continue nor a restart.
    bool IsClosing() const { return isClosing; }
    /// Claims the closing sequence. False when there is one already, or the run is over.
    bool BeginClosing();

    bool isBestScore = false;
    int continueTime = 0;  ///< The continues used.

    // Checkpoints

    void SetCheckpoint(float pos);
    float GetCheckpointPos() const { return checkpoint.pos; }
    /// Whether running out of energy now leads back to a checkpoint. If not, it is an ordinary death.
    bool RestartsOnDeath() const { return hasCheckpoint && checkpoint.pos != 0 && !isClosing; }
    /// Lays the level again from the checkpoint, moved along by `offset`.
    void DoCheckpoint(float offset);
    /// Moves the level so that the next tile of that name appears just ahead of the hero.
    void CheckNextTile(const std::string& tileName);
    static bool NeedDespawnOnCheckpoint(float tilePos, float checkpointPos) { return tilePos > checkpointPos; }

    Checkpoint checkpoint;
    bool hasCheckpoint = false;  ///< A `CheckpointController` is at work.

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    const LevelConfig& ChooseConfig();
    void CreateHero();
    void InitBackgrounds();

    float ChunkOrigin() const { return levelDistance - currChunkData->length; }
    void InitCurrTiles();
    void ResetCurrTiles();
    void SpawnTilesInReach(const ChunkTileData& tiles, std::size_t& next);
    void SpawnNextTile(const ChunkTileData& tiles, std::size_t& next);

    void FileChunk(const ChunkData& chunk);
    void LayNextChunk();
    void DoProcedural();
    void LayNamedChunk(CurveEntry entry);
    void LayFromBucket(int bucket);
    void DoProceduralPowerup();
    const ChunkData* NextPowerupChunk();
    void DoProceduralSkill();
    void EndChain(int& chainStep);
    void IncreCurveLevelCounter();
    /// Makes a chunk the current one, and moves `levelDistance` past it.
    void SetLevelDistance(const ChunkData& chunk, bool ignoreNextInterval);
    void CheckFakeTime();
    void CheckSpeedUp(int level);
    void OnSpeedUp(float value);

    void OnShootEvent();
    void OnLevelComplete();
    void OnStageClear();
    void ClearEndlessStage();
    void ClearStoryStage();
    void FinishRun();

    void RewindToCheckpointChunk();
    void ShiftLevel(float offset);

    std::vector<const LevelConfig*> configs;  ///< By level index; they come before the game's own.
    std::vector<const LevelConfig*> tutorialConfigs;
    const LevelConfig* config = nullptr;

    const ChunkPool* chunkpool = nullptr;
    ChunkBuckets chunkDataLevelList;
    ChunkBuckets powerupChunkDataLevelList;
    ChunkBuckets skillChunkDataLevelList;
    int skillChunkTotal = 0;
    std::vector<int> levelCounters;  ///< How many chunks each bucket has given.
    PowerupGate powerupGate;
    std::vector<std::size_t> currTiles;  ///< For each kind of tile in the current chunk, the next to spawn.
    float nextInterval = 0;
    int currPowerupChunkLevel = 0;
    int currSkillChunkLevel = 0;

    float defaultSpeed = 7.5f;
    std::size_t currSpeedLevel = 0;
    Tween speedupTween;

    std::vector<Ref<BackgroundController>> backgrounds;
    bool isRandBg = false;
    float currTimeBase = 1;

    bool isClear = false;
    bool isClosing = false;
};
