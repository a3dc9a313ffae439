/*
 * Sets up a level and passes on its events. OnCreate prepares the chunks, the backgrounds and the
 * hero; OnStart puts the first tiles in place and subscribes to the run's messages. Both the tiles
 * and the checkpoint rule depend on Config, which chooses once and keeps its choice. TileEvent
 * then reaches everything registered in the level, and OnShootEvent fires the waiting missile
 * warnings in turn.
 */
#include "run/level/LevelManager.h"

#include "core/base/Lookup.h"
#include "core/configs/CharacterConfig.h"
#include "core/events/EventManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Heroes.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/animation/Animator.h"
#include "run/background/BackgroundController.h"
#include "run/camera/SimpleCameraController.h"
#include "run/chunks/ChunkPool.h"
#include "run/chunks/Rehearsal.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/level/CheckpointController.h"
#include "run/tiles/DestructibleTile.h"
#include "run/tiles/TileController.h"

AUTHORABLE(LevelManager);

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Field("configs", &LevelManager::configs)
        .Field("tutorialConfigs", &LevelManager::tutorialConfigs)
        .Field("defaultSpeed", &LevelManager::defaultSpeed)
        .Field("spawnMinY", &LevelManager::spawnMinY)
        .Field("spawnMaxY", &LevelManager::spawnMaxY)
        .Required("DebugSpawn", &LevelManager::DebugSpawn)
        .Field("coinAnimSync", &LevelManager::coinAnimSync)
        .Field("backgrounds", &LevelManager::backgrounds)
        .Field("powerupBackground", &LevelManager::powerupBackground)
        .Field("isRandBg", &LevelManager::isRandBg)
        .Operation("StartEvent", &LevelManager::StartEvent);
}

const LevelConfig& LevelManager::Config() {
    // The pointer is kept, so a later change of the game's level index does not change this run. A
    // Rehearsal in the scene gets to adapt the choice first.
    if (!config) {
        Rehearsal* rehearsal = App().Find<Rehearsal>();
        config = rehearsal ? &rehearsal->Adapt(ChooseConfig()) : &ChooseConfig();
    }
    return *config;
}

const LevelConfig& LevelManager::ChooseConfig() {
    GameManager& game = GameManager::Instance();
    game.CheckTutorial();
    // Only the first tutorial has a configuration of its own. Without an entry for it, the choice
    // falls through to the cases below.
    if (game.isTutorial && game.tutorialIndex == 0) {
        if (const LevelConfig* const* tutorial = Entry(tutorialConfigs, 0, "tutorialConfigs")) return **tutorial;
    }
    if (MyDebug::IsEndlessLevel()) return *Res::Instance().endlessConfig;
    // A negative level index counts as level 0.
    const int index = std::max(game.levelIndex, 0);
    // Both lists use the same index. With 3 entries in configs, level 2 takes configs[2], and
    // level 3 takes entry 3 of the game's list, not its first.
    return index < std::ssize(configs) ? *configs[index] : *Res::Instance().levelConfigs->at(index);
}

void LevelManager::OnCreate() {
    Singleton::OnCreate();
    chunkpool = &TheChunks();  // Made as the start-up loader read ahead.
    InitBackgrounds();
    CreateHero();
}

void LevelManager::CreateHero() {
    constexpr float outOfSight = 2;
    SimpleCameraController& camera = SimpleCameraController::Instance();
    camera.UpdateScreenData();

    const CharacterConfig* character = MyDebug::GetCharacterConfig(RuntimeData::Instance().currCharacterID);
    // Created inactive and activated last, so that its position and GameManager's Player are set
    // before it comes to life.
    SceneObject& hero = character->heroTemplate.InstantiateInactive();
    // With the screen's left edge at -8, the hero starts at -10.
    hero.SetPosition({camera.GetScreenLeft() - outOfSight, DebugSpawn->Position().y});
    GameManager::Instance().Player = hero.Need<RunHero>();
    hero.SetActive(true);
}

void LevelManager::OnStart() {
    const GameManager& game = GameManager::Instance();
    TheRunHooks().InitMissions();
    if (!game.IsGameStarted()) EventManager::Instance().InvokeEvent(0);
    InitCurrTiles();
    // A controller that was enabled earlier may have set hasCheckpoint already, and then it needs
    // no enabling here. The tutorial is left out.
    if (!hasCheckpoint && !game.isTutorial && Config().hasCheckpoint)
        Object().Need<CheckpointController>().SetEnabled(true);

    Listen(MsgType::LevelComplete, &LevelManager::OnLevelComplete);
    Listen(MsgType::StageClear, &LevelManager::OnStageClear);
    Listen(MsgType::ShootEvent, &LevelManager::OnShootEvent);
    Listen(MsgType::ResetDecreaseMod, [] { TheRunHooks().ResetEnergyDrain(); });
    Listen(MsgType::SetDecreaseMod, [] {});  // Chunks may send it; the level has nothing to do for it.
}

void LevelManager::StartEvent() {
    GameManager& game = GameManager::Instance();
    // Called before isTutorial is read, as in ChooseConfig, because the branch below depends on
    // it.
    game.CheckTutorial();
    if (game.isTutorial) return game.GameStart();
    TheRunHooks().ShowStart();
}

void LevelManager::TileEvent(ETileEvent tileEvent) {
    // Generic, because the lists hold different types that share only the OnTileEvent call.
    const auto tell = [tileEvent](auto& member) { member.OnTileEvent(tileEvent); };
    tileList.ForEach(tell);
    destructibleList.ForEach(tell);
    laserList.ForEach(tell);
    enemyList.ForEach(tell);
    bulletList.ForEach(tell);
}

void LevelManager::OnShootEvent() {
    // A shot with no warning waiting is ignored.
    if (bulletWarningList.empty()) return;
    // Copied before the pop, which destroys the list's own entry. Since the entry is gone before
    // Shoot runs, the next event takes the next warning.
    const Ref<MissileWarning> oldest = bulletWarningList.front();
    bulletWarningList.pop_front();
    oldest->Shoot();
}
