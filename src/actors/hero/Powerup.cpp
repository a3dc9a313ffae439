/*
 * Runs power-up mode from pickup to end, along with the skill and giant size. GetPowerup starts
 * the mode if needed and prolongs its timer. PowerupTween then holds the game and the taps during
 * a flash, and PowerupTweenEnd releases them and begins the speed-up. CheckPowerupTimer counts
 * down and, in the step that reaches zero, calls PowerupPreStop and PowerupStop to undo what
 * PowerupStart set.
 */
#include "actors/hero/Powerup.h"

#include "actors/energy/EnergyController.h"
#include "actors/hero/HeroBlasts.h"
#include "actors/hero/PlayerController.h"
#include "actors/hero/Timer.h"
#include "core/events/MsgType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SpriteTrail.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Body.h"
#include "engine/render/RendererTweens.h"
#include "engine/render/SpriteRenderer.h"
#include "run/background/BackgroundController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "ui/effects/SuperFX.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float powerupReach = 2.5f;
/// A power-up that finds the hero nearly spent gives back this many seconds of the drain.
constexpr float rescueSeconds = 2.5f;
constexpr float speedChangeTime = 0.8f;

constexpr Color flashColor{1, 0.8f, 0};
constexpr float flashSwell = 0.1f;
constexpr float flashTime = 0.1f;
constexpr int flashCount = 5;

constexpr float giantScale = 2;
constexpr float giantReach = 1.4f;
constexpr float growthTime = 1;

}  // namespace

bool HeroPowerup::Step(float seconds) {
    // With 0.01 s left and a step of 0.016 s, the timer lands exactly on zero and this returns
    // true. The next call returns false, so the end is handled once.
    return CountDown(powerupTimer, seconds);
}

void PlayerController::GetPowerup(float duration) {
    // Zero stands for the configured duration.
    if (duration == 0) duration = powerupConfig->powerupDuration;
    // At a drain of 4 per second, the rescue gives 10 energy.
    if (energyController->IsInDanger()) energyController->Add(rescueSeconds * energyController->CurrSpeed());
    // A pickup during the mode skips the start and only prolongs: 5 seconds replace 3 that are
    // left, but leave 8 untouched.
    if (!IsPowerup()) PowerupStart();
    powerup.Prolong(duration);
}

void PlayerController::PowerupStart() {
    if (IsDashing()) DashTimerStop();
    rigid->SetVelocity({0, 0});
    powerupTrail->Play();
    StretchProbes(powerupReach);
    StretchPickup(powerupReach);
    dashShieldAnim->SetTrigger("DashPowerup");
    // The flight modifier and gravity set here are undone by PowerupPreStop, while the probes,
    // pickup reach and music pitch are undone by PowerupStop. Anything added on this side needs
    // its counterpart there.
    flight.SetSpeedModifier(powerupConfig->jetpackSpeedModifier);
    baseGravityScale = powerupConfig->gravityModifier;
    GameManager::Instance().bgm->SetPitch(powerupConfig->powerupBgmPitch);

    LevelManager& level = LevelManager::Instance();
    level.powerupBackground->Object().SetActive(true);
    level.CurrBackground()->OnPowerupGet();
    PowerupTween(true);
    MsgType::PowerupGet.Broadcast();
}

void PlayerController::PowerupTween(bool checkSpeedUp) {
    GameManager::Instance().SetTimeScaleForPause();
    // Off while the tween drives the hero's look; PowerupTweenEnd switches it on again.
    animator->SetEnabled(false);
    EnableTaps(false);
    CheckTweenAvatar();
    // The flash runs on unscaled time because the game's clock has just been set for a pause, and
    // the game resumes only through OnComplete.
    NewSequence()
        .Append(Tint(*rd, flashColor, flashTime).Ease(powerupAnimCurve).Loops(flashCount))
        .Join(Scale(rd, flashSwell, flashTime).Relative().Ease(powerupAnimCurve).Loops(flashCount))
        .OnComplete([this, checkSpeedUp] { PowerupTweenEnd(checkSpeedUp); })
        .Unscaled();
}

void PlayerController::PowerupTweenEnd(bool checkSpeedUp) {
    EnableTaps(true);
    // If the player has opened the pause panel in the meantime, the time scale is left for that
    // pause to end.
    if (!UIManager::Instance().isPaused) GameManager::Instance().ResetTimeScaleForPause();
    // The colour and scale are put back explicitly, so the sprite's look does not depend on where
    // the loops finished.
    rd->color = Color();
    rd->Object().SetLocalScale(1);
    animator->SetEnabled(true);
    if (!checkSpeedUp) return;
    animator->SetTrigger("Powerup");
    LevelManager::Instance().CheckSpeedUpDone();
    // The target is a ratio to the current speed: a configured 12 over a speed of 8 gives 1.5. A
    // frozen hero is skipped, since Freeze holds the modifier at 0 and a tween would set him
    // moving.
    if (!IsFreezing()) TweenSpeedModifier(powerupConfig->speed / currspeed);
}

void PlayerController::EnableTaps(bool value) {
    UIManager::Instance().EnableTapLeft(value);
    UIManager::Instance().EnableTapRight(value);
}

void PlayerController::TweenSpeedModifier(float to) {
    // An older tween would keep writing the same modifier, so it has to end before the next
    // begins.
    powerup.KillSpeedTween();
    powerup.SetSpeedTween(TweenFloat(*this, speedModifier, to, speedChangeTime, [this](float value) {
                              speedModifier = value;
                          }).Ease(Ease::Linear));
}

void PlayerController::CheckPowerupTimer() {
    if (!powerup.Step(Time::Delta())) return;
    PowerupPreStop();
    PowerupStop();
}

void PlayerController::PowerupPreStop() {
    flight.SetSpeedModifier(1);
    baseGravityScale = 1;
    // Speed eases back over 0.8 s, whereas flight and gravity return to normal at once.
    TweenSpeedModifier(1);
}

void PlayerController::PowerupStop() {
    animator->SetTrigger("PowerupEnd");
    GameManager::Instance().bgm->SetPitch(1);
    powerupTrail->Stop();
    StretchProbes(1);
    StretchPickup(1);
    dashShieldAnim->SetTrigger("DashPowerupEnd");
    // A hero who is still holding the jetpack button flies on without a break.
    if (IsFloating() && !UIManager::Instance().IsJetpackPressed()) FloatStop();

    LevelManager& level = LevelManager::Instance();
    LoseZonesAhead(level.IsLayingPowerupChunks());
    level.TileEvent(ETileEvent::PowerupEnd);
    MsgType::PowerupLateEnd.Broadcast();
    level.powerupBackground->PowerupFadeOut();
    level.ToNextBackground();
    level.OnPowerupEnd();
}

void PlayerController::PowerupFadeOut() {
    animator->SetTrigger("PowerupFade");
}

void PlayerController::SkillStart() {
    GameManager::Instance().SetTimeScaleForPause();
    SuperFX::Instance()->Show();
    EnableTaps(false);
}

void PlayerController::SkillStop() {
    LevelManager& level = LevelManager::Instance();
    // First, since the end of wind would cut the slow motion short.
    LoseZonesAhead(level.IsLayingSkillChunks());
    MyDebug::BoomWave();
    level.TileEvent(ETileEvent::SkillWave);
    GameManager::Instance().SlowDown(0.25f, 0.5f);
    level.OnSkillStop();
    hurts.SetShields(0);
}

// Hits are ignored as soon as growth begins, and count again as soon as shrinking begins, because
// isGiant does not wait for the scale tween.
void PlayerController::Giantize(bool value) {
    Scale(*this, value ? giantScale : 1, growthTime);
    StretchProbes(value ? giantReach : 1);
    isGiant = value;
}
