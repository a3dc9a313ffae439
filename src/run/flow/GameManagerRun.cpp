/*
 * Carries a run from its start to its end and on to the next scene. GameStart prepares the level
 * and hero before it shows panels and starts the counters. KillPlayer, Retry and Load all pass
 * through LeaveRun first, then close the run with GameStop if needed, which saves the result. The
 * flag isGameOver links them: it keeps a run from being saved twice.
 */
#include "core/configs/LevelConfig.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/state/RuntimeData.h"
#include "core/time/TimerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "platform/Platform.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/flow/RunReport.h"
#include "run/input/RunControls.h"
#include "run/level/LevelManager.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UINotification.h"

namespace {

constexpr float notificationFadeTime = 0.1f;

/// Hands the save what the run came to, and shows the end what the save made of it.
void SaveRun(int levelNumber) {
    RunHooks& hooks = TheRunHooks();
    // Asks the level's config about the tutorial, because KillPlayer, Retry and Load have cleared
    // the manager's own isTutorial before the save.
    const RunResult run{.levelNumber = levelNumber,
                        .coins = TheRunHero().Coins(),
                        .score = hooks.Score(),
                        .isTutorial = LevelManager::Instance().Config().isTutorial};
    const RunRecord record = RuntimeData::Instance().Save(run);
    // The end screen gets the old record after every saved run, not just after a new best score.
    hooks.TellRecord(record.record);
    if (!record.isBestScore) return;
    LevelManager::Instance().isBestScore = true;
    hooks.ReportBest(run.score, run.levelNumber);
}

}  // namespace

std::string LevelMissionName() {
    // levelIndex 3 gives "第4关-关卡"; with no level chosen, -1 gives number 0.
    return fmt::format("第{}关-关卡", GameManager::Instance().levelIndex + 1);
}

void GameManager::CheckTutorial() {
    if (isTutorial) levelIndex = -1;  // A replay must not count as the level that was played last.
    // The test flag has no say here on iOS or Android, so an unfinished tutorial still starts
    // there.
    const bool isTesting = testFlag && !MyDebug::IsIOS() && !MyDebug::IsAndroid();
    if (isTutorial || isTesting || levelIndex != -1 || RuntimeData::Instance().tutFinished != 0) return;
    isTutorial = true;
    tutorialIndex = 0;
}

void GameManager::GameStart() {
    const int scene = MyDebug::GetSceneIndex();
    // Leaves before anything is changed, so a wrong call from these scenes does not mark a run as
    // started.
    if (scene == MyDebug::FirstSceneIndex || scene == MyDebug::HomeSceneIndex) return Log::Error("invalid scene");

    LevelManager& level = LevelManager::Instance();
    level.InitializePlayer();
    paused = false;
    ResetTime();
    isGameStarted = true;
    isGameOver = false;
    Player->InitData();
    // Must come before isTutorial is read below, and before the mission name is built from
    // levelIndex, which a tutorial sets to -1.
    CheckTutorial();

    RunHooks& hooks = TheRunHooks();
    UIManager& ui = UIManager::Instance();
    ui.Controls().taps->SetActive(true);
    hooks.ShowPlay();
    level.InitChunkData();
    // A hero who starts at x = -3 gives a distance of 0, one at x = 12 gives 12.
    level.levelDistance = std::max(0.0f, Player->Position().x);

    hooks.StartCounting();
    TimerManager::Instance().TimerStart();
    if (isTutorial) hooks.ShowTutorial();

    ResetBGMVolume();
    hooks.HideHeroScreen();
    ui.currUI = nullptr;
    Platform::Current().analytics.MissionBegin(LevelMissionName());
}

void GameManager::GameStop(bool isQuit) {
    // Read before the flag is set below; otherwise every run would look as if it had been over
    // already and none would be saved.
    const bool wasOver = isGameOver;
    isGameStarted = false;
    isGameOver = true;
    TheRunHooks().StopCounting();
    TimerManager::Instance().TimerStop();
    if (!wasOver && !isQuit) SaveRun(levelIndex + 1);
}

void GameManager::KillPlayer(float delay, bool isQuit) {
    // GameStop sets isGameOver, so the old value is kept here to decide whether the end screens
    // are due.
    const bool wasOver = isGameOver;
    LeaveRun();
    GameStop(isQuit);
    if (!wasOver && !isQuit) UIManager::Instance().ShowRetry(delay);
    MuffleMusic();
    bgm->SetPitch(1);
    UINotification::Instance().Fade(0, notificationFadeTime);
}

void GameManager::Retry() {
    paused = false;
    LeaveRun();
    if (!isGameOver) GameStop(false);
    MuffleMusic();
    bgm->SetPitch(1);
    TheScenes().Load(MyDebug::GetSceneIndex());
}

Scenes& GameManager::Load(int index) {
    paused = false;
    LeaveRun();
    // Needs a run that was started and is not over, so changing scenes from the home screen saves
    // nothing.
    if (IsRunning()) GameStop(false);
    MuffleMusic();
    TheScenes().LoadHeldBack(index);
    return TheScenes();
}

void GameManager::LeaveRun() {
    isTutorial = false;
    // Cancels a pending Sleep, which would otherwise set the time scale and call the hero's
    // operation after the run was left.
    StopRoutines();
    ResetTime();
}
