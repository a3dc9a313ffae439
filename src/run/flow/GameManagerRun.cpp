#include "actors/score/ScoreManager.h"
#include "core/configs/LevelConfig.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/state/RuntimeData.h"
#include "core/time/TimerManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "missions/combo/ComboManager.h"
#include "missions/model/MissionStatManager.h"
#include "missions/tutorial/UITutorial.h"
#include "platform/Platform.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunReport.h"
#include "run/input/RunControls.h"
#include "run/level/LevelManager.h"
#include "screens/end/UIEndRetry.h"
#include "screens/player/UIPlayer.h"
#include "screens/run/UIPlay.h"
#include "services/social/SocialManager.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UINotification.h"

namespace {

constexpr float notificationFadeTime = 0.1f;

/// Hands the save what the run came to, and shows the end what the save made of it.
void SaveRun(int levelNumber) {
    const RunResult run{.levelNumber = levelNumber,
                        .coins = TheRunHero().Coins(),
                        .score = ScoreManager::Instance().Score(),
                        .isTutorial = LevelManager::Instance().Config().isTutorial};
    const RunRecord record = RuntimeData::Instance().Save(run);
    if (const Ref<UIEndRetry> endScreen = UIEndRetry::Instance()) endScreen->record = record.record;
    if (!record.isBestScore) return;
    LevelManager::Instance().isBestScore = true;
    SocialManager::ReportScore(run.score, SocialManager::Board(run.levelNumber));
}

}  // namespace

std::string LevelMissionName() {
    return fmt::format("第{}关-关卡", GameManager::Instance().levelIndex + 1);
}

void GameManager::CheckTutorial() {
    if (isTutorial) levelIndex = -1;  // A replay must not count as the level that was played last.
    const bool isTesting = testFlag && !MyDebug::IsIOS() && !MyDebug::IsAndroid();
    if (isTutorial || isTesting || levelIndex != -1 || RuntimeData::Instance().tutFinished != 0) return;
    isTutorial = true;
    tutorialIndex = 0;
}

void GameManager::GameStart() {
    const int scene = MyDebug::GetSceneIndex();
    if (scene == MyDebug::FirstSceneIndex || scene == MyDebug::HomeSceneIndex) return Log::Error("invalid scene");

    LevelManager& level = LevelManager::Instance();
    level.InitializePlayer();
    paused = false;
    ResetTime();
    isGameStarted = true;
    isGameOver = false;
    Player->InitData();
    CheckTutorial();

    UIManager& ui = UIManager::Instance();
    ui.Controls().taps->SetActive(true);
    UIPlay::Instance()->Show();
    level.InitChunkData();
    level.levelDistance = std::max(0.0f, Player->Position().x);

    MissionStatManager::Instance().RunStart();
    ComboManager::Instance().RunStart();
    TimerManager::Instance().TimerStart();
    if (isTutorial) UITutorial::Instance()->Show();

    ResetBGMVolume();
    UIPlayer::Instance()->Hide();
    ui.currUI = nullptr;
    Platform::Current().analytics.MissionBegin(LevelMissionName());
}

void GameManager::GameStop(bool isQuit) {
    const bool wasOver = isGameOver;
    isGameStarted = false;
    isGameOver = true;
    MissionStatManager::Instance().RunEnd();
    ComboManager::Instance().RunEnd();
    TimerManager::Instance().TimerStop();
    if (!wasOver && !isQuit) SaveRun(levelIndex + 1);
}

void GameManager::KillPlayer(float delay, bool isQuit) {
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
    if (IsRunning()) GameStop(false);
    MuffleMusic();
    TheScenes().LoadHeldBack(index);
    return TheScenes();
}

void GameManager::LeaveRun() {
    isTutorial = false;
    StopRoutines();
    ResetTime();
}
