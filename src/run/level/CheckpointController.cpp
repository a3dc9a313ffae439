/*
 * Brings the hero and the level's checkpoint back together, in two ways. When energy runs out, the
 * camera scrolls back to the checkpoint and the hero is revived there. In a drill the hero runs
 * on, and the level is laid again around him. The drills share count and failcount, and each
 * result either replays the stretch or ends the tutorial's step.
 */
#include "run/level/CheckpointController.h"

#include "core/events/MsgType.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/flow/RunHooks.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"

AUTHORABLE(CheckpointController);

namespace {

constexpr float mourningTime = 0.6f;
constexpr float scrollBackTime = 0.3f;

constexpr float replayLag = 10;  ///< A replay puts the checkpoint this far behind the hero.
constexpr int successesToPass = 2;
constexpr float pitchPerSuccess = 0.1f;
constexpr int failuresToGiveUp = 5;
constexpr int failuresToGiveUpAfterSuccess = 4;

// A checkpoint position of 0 means that none is recorded, and nothing happens. Otherwise, with the
// hero at 150 and the checkpoint at 100, the offset is 40, which moves the checkpoint to 140, 10
// behind him.
void Replay() {
    LevelManager& level = LevelManager::Instance();
    if (level.GetCheckpointPos() != 0)
        level.DoCheckpoint(TheRunHero().Position().x - level.GetCheckpointPos() - replayLag);
}

void EndStep() {
    TheRunHooks().EndTutorialStep();
}

}  // namespace

void CheckpointController::Describe(Type<CheckpointController>& type) {
    type.Operation("NeedDodgeMissileListener", &CheckpointController::NeedDodgeMissileListener)
        .Operation("NeedCrashMissileListener", &CheckpointController::NeedCrashMissileListener)
        .Operation("NeedPerfectListener", &CheckpointController::NeedPerfectListener)
        .Operation("NeedRewardOverListener", &CheckpointController::NeedRewardOverListener)
        .Operation("NeedHeroUIBackListener", &CheckpointController::NeedHeroUIBackListener)
        .Operation("ResetCount", &CheckpointController::ResetCount)
        .Operation("ResetFailCount", &CheckpointController::ResetFailCount)
        .Operation("IncreCount", &CheckpointController::IncreCount)
        .Operation("IncreFailCount", &CheckpointController::IncreFailCount)
        .Operation("FailDrill", &CheckpointController::FailDrill)
        .Operation("CheckNextTile", &CheckpointController::CheckNextTile);
}

void CheckpointController::OnEnable() {
    // RestartsOnDeath needs this flag, so in other scenes enabling the controller does not by
    // itself allow restarts.
    if (MyDebug::GetSceneIndex() == MyDebug::NormalSceneIndex) LevelManager::Instance().hasCheckpoint = true;
    Listen(MsgType::RunoutEnergy, &CheckpointController::OnRunoutEnergy);
    Listen(MsgType::DodgeMissile, &CheckpointController::OnDodgeMissile);
    Listen(MsgType::CrashMissile, &CheckpointController::OnCrashMissile);
    Listen(MsgType::Perfect, &CheckpointController::OnPerfect);
    Listen(MsgType::PerfectFailed, &CheckpointController::OnPerfectFailed);
    Listen(MsgType::RewardOver, &CheckpointController::OnRewardOver);
    Listen(MsgType::HeroUIBack, &CheckpointController::OnHeroUIBack);
}

void CheckpointController::CheckNextTile(const std::string& tileName) {
    LevelManager::Instance().CheckNextTile(tileName);
}

void CheckpointController::OnRunoutEnergy() {
    if (!LevelManager::Instance().RestartsOnDeath()) return;
    SimpleCameraController& camera = SimpleCameraController::Instance();
    // The camera stays disabled until CameraScrollbackComplete; meanwhile the tween moves it
    // through OnUpdateX.
    camera.SetEnabled(false);
    ResetCounts();

    // Read once and captured by value, so the camera's target and the later revival use the same
    // place.
    const float checkpoint = LevelManager::Instance().GetCheckpointPos();
    const auto moveCamera = [&camera](float x) { camera.OnUpdateX(x); };
    const Tween scrollBack =
        TweenFloat(camera, camera.Object().LocalPosition().x, checkpoint + camera.offset, scrollBackTime, moveCamera);
    // The scroll starts at 0.6 seconds and takes 0.3, so the revival comes after about 0.9.
    // Bullets are cleared as the scroll begins, not at the moment of death.
    NewSequence()
        .Insert(mourningTime, scrollBack.Ease(Ease::Linear))
        .InsertCallback(mourningTime, [] { LevelManager::Instance().TileEvent(ETileEvent::ClearBullet); })
        .OnComplete([this, checkpoint] { CameraScrollbackComplete(checkpoint); });
}

void CheckpointController::CameraScrollbackComplete(float checkpoint) {
    LevelManager& level = LevelManager::Instance();
    SimpleCameraController::Instance().SetEnabled(true);
    // The offset is 0 because here the hero returns to the checkpoint, whereas Replay moves the
    // level to the hero. The level is laid before he is revived in it.
    level.DoCheckpoint(0);
    TheRunHero().SetCoins(0);
    TheRunHero().DoReviveImmediate(checkpoint);
    TheRunHooks().RestoreCheckpoint(level.checkpoint.score);
}

// A dodge counts as neither success nor failure; it only lays the stretch again.
void CheckpointController::OnDodgeMissile(bool /*isCurveMissile*/, bool isDodged) {
    if (needDodgeMissileListener && isDodged) Replay();
}

void CheckpointController::OnCrashMissile() {
    if (!needCrashMissileListener) return;
    // The first success replays the stretch, and the second ends the step.
    if (!CountSuccess()) return Replay();
    EndStep();
    ResetCount();
}

void CheckpointController::OnPerfect() {
    if (!needPerfectListener) return;
    if (!CountSuccess()) return Replay();
    EndStep();
    ResetCounts();
}

void CheckpointController::OnPerfectFailed() {
    if (needPerfectListener) FailDrill();
}

void CheckpointController::FailDrill() {
    if (!needPerfectListener && !needCrashMissileListener) return;
    // This failure is counted before the comparison. Without a success the fifth failure ends the
    // step; after one success the fourth does, since 4 < 4 is false.
    if (++failcount < (count > 0 ? failuresToGiveUpAfterSuccess : failuresToGiveUp)) return Replay();
    EndStep();
    ResetCounts();
}

void CheckpointController::OnRewardOver() {
    if (needRewardOverListener) EndStep();
}

void CheckpointController::OnHeroUIBack() {
    if (needHeroUIBackListener) EndStep();
}

bool CheckpointController::CountSuccess() {
    // The pitch uses the count before it is raised: 1 for the first success, 1.1 for the second.
    SoundManager::Instance().Play("missioncount", 1 + pitchPerSuccess * static_cast<float>(count));
    return ++count >= successesToPass;
}

void CheckpointController::ResetCounts() {
    count = failcount = 0;
}
