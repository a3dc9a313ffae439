/*
 * Sets up what lasts across scenes: the frame rate, the looping music source, the analytics
 * account and the handlers that run after a scene has loaded. Those handlers count loads, pick up
 * the music and clear the last run's leftovers. When the app goes to the background, a live run is
 * paused through the same button that the player uses.
 */
#include "run/flow/GameManager.h"

#include "core/configs/SoundConfig.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/state/RuntimeData.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Routine.h"
#include "platform/Platform.h"
#include "platform/settings/StrType.h"
#include "run/flow/Hooks.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/input/RunControls.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/Countdown.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(GameManager);

void GameManager::Describe(Type<GameManager>& type) {
    type.Field("testFlag", &GameManager::testFlag)
        .Field("TargetFrameRate", &GameManager::TargetFrameRate)
        .Operation("GameStart", &GameManager::GameStart)
        .Operation("Retry", &GameManager::Retry)
        .Operation("SlowDown", &GameManager::SlowDown)
        .Operation("Pause", &GameManager::Pause)
        .Operation("UnPause", &GameManager::UnPause);
}

RunHero& TheRunHero() {
    return *GameManager::Instance().Player;
}

bool GameManager::TestFlag() const {
    return testFlag && MyDebug::IsDeveloper();
}

void GameManager::OnFirstCreate() {
    IsLogin = MyDebug::GetSceneIndex() == MyDebug::FirstSceneIndex;
    App().targetFrameRate = TargetFrameRate;
    // At 300 frames per second the physics step is 1/300, about 0.0033 seconds. RunTimeAt
    // multiplies this base by the time scale.
    defaultFixedTimestep = 1.0f / static_cast<float>(TargetFrameRate);
    bgm = Object().Add<AudioSource>();
    bgm->SetLoop(true);
    TheScenes().OnLoaded(*this, [this](int) { CheckOnSceneLoaded(); });
    TheScenes().OnLoaded(*this, [this](int) { ResetOnSceneLoaded(); });
    StartAnalytics();
}

void GameManager::StartAnalytics() {
    Platform& platform = Platform::Current();
    platform.analytics.Start(StrType::MetricsAppID.Value(), platform.settings.analyticsChannel);
    // Only an iOS build outside developer mode takes its identity from the device; otherwise
    // openid and account are left as they are.
    if (!MyDebug::IsIOS() || MyDebug::IsDeveloper()) return;

    RuntimeData& data = RuntimeData::Instance();
    data.openid = platform.analytics.DeviceId();
    data.account = platform.analytics.SetAccount(data.openid);
    data.SetAccountLevel();
}

void GameManager::CheckOnSceneLoaded() {
    // The count is raised only after this test, so 1 means that exactly one load was handled
    // before this one.
    const bool cameStraightHome = loadCount == 1 && MyDebug::GetSceneIndex() == MyDebug::HomeSceneIndex;
    if (cameStraightHome) TheRunHooks().CameHome();
    ++loadCount;
    if (SoundManager::Instance().CheckBGM(*bgm)) PlayBGM();
}

void GameManager::ResetOnSceneLoaded() {
    RuntimeData::Instance().CompletedMissionList().clear();
    // isGameStarted is not touched, so after a stopped run IsRunning stays false until GameStart.
    isGameOver = false;
}

void GameManager::OnApplicationPause(bool inBackground) {
    if (inBackground) {
        CheckApplicationPause();
        return MyDebug::PushNotifications();
    }
    RuntimeData& data = RuntimeData::Instance();
    if (!data.openid.empty()) data.account = Platform::Current().analytics.SetAccount(data.openid);
}

void GameManager::CheckApplicationPause() {
    // The tutorial is not paused this way, nor is a run whose hero is already dead.
    if (!IsRunning() || isTutorial || (Player && Player->IsDead())) return;
    UIManager& ui = UIManager::Instance();
    // While the countdown runs the UI still says paused, yet the button must be pressed again; a
    // pause without a countdown is left as it is.
    if (!ui.isPaused || ui.countdown->IsCounting()) ui.Controls().pauseBtn->ButtonReleased->Invoke();
}

void GameManager::PlayBGM() {
    if (RuntimeData::Instance().musicOn && !bgm->IsPlaying()) bgm->Play();
}

void GameManager::LowerBGMVolume(float rate) {
    SoundManager& sounds = SoundManager::Instance();
    // Works from the track's own volume, not the current one, so repeated calls do not add up: a
    // track at 0.8 is muffled to 0.2 however often this runs, and a rate of 1 brings back 0.8.
    // Without data for the track the volume stays as it was.
    if (const SoundData* track = sounds.GetSoundData(sounds.GetCurrentBGM())) bgm->SetVolume(track->Volume() * rate);
}

void GameManager::MuffleMusic() {
    constexpr float muffledShare = 0.25f;
    LowerBGMVolume(muffledShare);
}
