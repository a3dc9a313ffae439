/*
 * Brings stages and runs to their end. OnStageClear moves an endless stage on to the next
 * background while the run continues, but closes a story stage after its celebration.
 * OnLevelComplete closes the run after a message. Both closings set isClosing, hand their later
 * steps to a sequence and finish in FinishRun.
 */
#include "core/analytics/LogManager.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "platform/Platform.h"
#include "run/background/BackgroundController.h"
#include "run/camera/HiResScreenShots.h"
#include "run/camera/SimpleCameraController.h"
#include "run/camera/UICameraFollower.h"
#include "run/camera/UIWorldManager.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/flow/RunReport.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/text/SlideText.h"
#include "ui/toasts/Toasts.h"

namespace {

constexpr float slowMotionTime = 1.2f;
constexpr float endlessSlowMotion = 0.3f;
constexpr float storySlowMotion = 0.2f;
constexpr float comboGraceTime = 3;
constexpr float energyGiftTime = 2;  ///< An endless stage gives back this many seconds' drain.
constexpr float endScreenDelay = 0.5f;

/// Gives a running combo time to outlast the celebration.
bool ProlongCombo() {
    return TheRunHooks().ProlongCombo(comboGraceTime);
}

/// The confetti stays where it burst, while the camera runs on.
void ShowConfetti(bool value) {
    UICameraFollower::Instance().SetEnabled(!value);
    UIWorldManager::Instance().confettiEmitter->SetActive(value);
}

void ReportStageClear() {
    const int heroID = RuntimeData::Instance().currCharacterID;
    Platform::Current().analytics.MissionCompleted(LevelMissionName());
    // The index counts from 0, so index 0 is logged as level 1.
    LogManager::Log(LogEvent::StageClear, {GameManager::Instance().levelIndex + 1, heroID});
}

}  // namespace

bool LevelManager::BeginClosing() {
    // Checks and claims in one step: while isClosing stands, later callers get false, so
    // OnLevelComplete cannot start its ending twice.
    if (isClosing || GameManager::Instance().isGameOver) return false;
    return isClosing = true;
}

void LevelManager::OnLevelComplete() {
    // The test flag is looked at first, so that a test run does not claim the closing.
    if (GameManager::Instance().TestFlag() || !BeginClosing()) return;
    TileEvent(ETileEvent::Checkpoint);
    SetEnabled(false);
    TheRunHooks().StandDown();

    const Sequence sequence = NewSequence();
    sequence.InsertCallback(0.9f, [] {
        SlideText::Show(MyDebug::Text("youdidit"), UIManager::Instance().Object(), true, 20, -1);
        SoundManager::Instance().Play("youdidit");
    });
    sequence.InsertCallback(2.9f, [this] { FinishRun(); });
}

void LevelManager::OnStageClear() {
    // Clearing an endless stage leaves isClear unset, so the next stage can be cleared too.
    if (isClear || GameManager::Instance().isGameOver) return;
    MyDebug::ShowEmoji();
    if (MyDebug::IsEndlessLevel()) return ClearEndlessStage();
    ClearStoryStage();
}

void LevelManager::ClearEndlessStage() {
    GameManager::Instance().SlowDown(endlessSlowMotion, slowMotionTime);
    TheRunHero().DashTimerStop();
    ProlongCombo();
    TheRunHooks().GiftEnergy(energyGiftTime);

    // Unscaled, so that the slow motion does not stretch these delays.
    const Sequence sequence = NewSequence().Unscaled();
    sequence.InsertCallback(0.7f, [] {
        SimpleCameraController::Instance().Shockwave(TheRunHero().Position(), 1, 0.3f);
        SoundManager::Instance().Play("fireball");
    });
    sequence.InsertCallback(0.85f, [this] {
        // Hidden first, because ToNextBackground moves the index that CurrBackground reads.
        CurrBackground()->Hide();
        ToNextBackground();
    });
}

void LevelManager::ClearStoryStage() {
    // With isClosing set here too, a later OnLevelComplete stops at BeginClosing.
    isClear = isClosing = true;
    ShowConfetti(true);
    SoundManager::Instance().Play("confetti");
    GameManager::Instance().SlowDown(storySlowMotion, slowMotionTime);
    if (ProlongCombo()) TheRunHooks().StopCombo();
    TheRunHooks().StandDown();

    NewSequence().InsertCallback(1.8f, [this] {
        ShowConfetti(false);
        FinishRun();
    });
    // Sent at once, without waiting for the sequence's 1.8 seconds.
    ReportStageClear();
}

void LevelManager::FinishRun() {
    // The shot comes first, before KillPlayer is called on the hero.
    TheRunHooks().TakeShot();
    GameManager::Instance().KillPlayer(endScreenDelay, false);
}
