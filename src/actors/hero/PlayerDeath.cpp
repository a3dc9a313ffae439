/*
 * Takes the hero from an empty energy meter to either a revival or the end of the run. The slow
 * path is a chain of delayed steps: `RunoutEnergy` flings and disables the hero, `Die` picks the
 * outcome, and a continue leads through `Save`, `Revive` and `DoRevive` to `DoReviveEnable`.
 * `DoReviveImmediate` does it in one call. Both paths go through `StandUpAt` before `ComeAlive`,
 * and the level's `continueTime` limits the run to one continue.
 */
#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/score/ScoreManager.h"
#include "actors/skills/PlayerSkillController.h"
#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "platform/Platform.h"
#include "run/audio/SoundManager.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunReport.h"
#include "run/level/LevelManager.h"
#include "screens/run/UIContinue.h"
#include "services/share/HiResScreenShots.h"
#include "ui/motion/AutoRotate.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UINotification.h"

namespace {

constexpr Vec2 deathFling{-10, 8};
constexpr float deathGravityScale = 1.5f;
/// From the death until the free save, the offer to continue or the end screen.
constexpr float mourningTime = 0.5f;
constexpr float reviveShowTime = 1;
constexpr float reappearTime = 0.6f;
constexpr float badgeFadeTime = 0.1f;

/// Where on the screen the hero runs.
float RunningX() {
    // Follows the camera, not the body, which the death fling has carried off: a camera at x 50
    // with an offset of 4 gives 46.
    return Camera::Main().Object().Position().x - SimpleCameraController::Instance().offset;
}

void EndRun() {
    GameManager& game = GameManager::Instance();
    HiResScreenShots::Instance().TakeHiResShot();
    game.KillPlayer(mourningTime, false);
    Platform::Current().analytics.MissionFailed(LevelMissionName(),
                                                fmt::format("挂了(复活{}次)", LevelManager::Instance().continueTime));
}

}  // namespace

void PlayerController::RunoutEnergy(bool hurt) {
    // The hero stays disabled from its death until `ComeAlive`, so a second call in between does
    // nothing.
    if (!IsEnabled()) return;
    FloatStop();
    DashTimerStop();
    bounce.CancelLaunch();
    UpdateJetpackFlame();
    if (!hurt) HurtFX();

    // Backward and up, against the running direction. `StandUpAt` has to undo this velocity and
    // gravity, and the layer, spin and animator flag set below.
    rigid->SetVelocity(deathFling);
    rigid->SetGravityScale(deathGravityScale);
    Object().SetLayer(Layers::Named("NoCollision"));
    rd->Object().Need<AutoRotate>().SetEnabled(true);
    animator->SetBool("Death", true);
    Die();
    SetEnabled(false);
    MsgType::RunoutEnergy.Broadcast();
}

void PlayerController::Die() {
    hurts.Die();
    flight.StopSound();
    UINotification::Instance().Fade(0, badgeFadeTime);
    const LevelManager& level = LevelManager::Instance();
    if (level.RestartsOnDeath()) return;

    // `Save` raises `continueTime` to 1, so the next death fails this test and ends the run.
    const bool mayContinue = level.continueTime == 0 && !level.IsClosing();
    if (mayContinue && RuntimeData::Instance().freeSave != 0) {
        UIManager::Instance().SetPauseBtn(false);
        // Counts in real time, so slowed or stopped game time can't hold it up. The free save
        // comes before the offer to continue.
        After(mourningTime, &PlayerController::Save).Unscaled();
    } else if (mayContinue && UIContinue::IsAvailable()) {
        HiResScreenShots::Instance().TakeHiResShot();
        UIManager::Instance().SetPauseBtn(false);
        After(mourningTime, [] { UIContinue::Instance()->Show(); }).Unscaled();
    } else {
        EndRun();
    }
}

void PlayerController::Save() {
    ++LevelManager::Instance().continueTime;
    Revive();
}

void PlayerController::Revive() {
    SpawnEffect("Revive", Vec2(RunningX(), 0));
    SoundManager::Instance().Play("revive");
    // In game time, unlike the waits in `Die`. Control returns 1 + 0.6 = 1.6 seconds from here.
    After(reviveShowTime, &PlayerController::DoRevive);
    LogManager::Log(LogEvent::Revive, {RuntimeData::Instance().level.Get(), ScoreManager::Instance().Score()});
}

void PlayerController::DoRevive() {
    StandUpAt(RunningX());
    animator->SetTrigger("Revive");
    ShowAvatar(false);
    After(reappearTime, &PlayerController::DoReviveEnable);
}

void PlayerController::DoReviveEnable() {
    UIManager::Instance().SetPauseBtn(true);
    UINotification::Instance().Fade(1, badgeFadeTime);
    // Set before `ComeAlive` enables the hero, so it is never back in play unprotected.
    hurts.MakeInvincible(config->hurtInvincibleDuration);
    SoundManager::Instance().Play("backtolife");
    ComeAlive();
    ShowAvatar(true);
}

void PlayerController::DoReviveImmediate(float posX) {
    StandUpAt(posX);
    LeaveZones();
    PlayerSkillController::Instance().SetCurrPower(0);
    ComeAlive();
}

void PlayerController::StandUpAt(float x) {
    SetVertical(0, BaseGravityScale());
    Object().SetLayer(Layers::Named("Player"));
    rd->Object().Need<AutoRotate>().SetEnabled(false);
    // Stopping the spin leaves the sprite at its last angle, hence the reset.
    rd->Object().SetRotation({0, 0, 0});
    isGrounded = true;
    animator->SetBool("Death", false);
    animator->speed = 1;
    AfterHurt();
    Object().SetPosition({x, LevelManager::Instance().DebugSpawn->Position().y});
}

void PlayerController::ComeAlive() {
    energyController->SetEnabled(true);
    // Adding the whole total refills a meter that has run down to 0.
    energyController->Add(energyController->total);
    hurts.ComeAlive();
    SetEnabled(true);
}
