/*
 * Runs the dash from request to end. Dash asks CheckDashGate whether to start, queue or ignore the
 * request, and StartDash sets the timers before it chooses between a burst and a plain dash.
 * SpendDash uses up the time, and DashTimerStop then restores the hero and opens the stop window.
 * HeroDash holds the timers and flags, while PlayerController moves the body and drives animation
 * and sound.
 */
#include "actors/hero/Dash.h"

#include "actors/hero/PlayerController.h"
#include "actors/hero/Timer.h"
#include "core/base/Lookup.h"
#include "core/events/MsgType.h"
#include "engine/animation/Animator.h"
#include "engine/animation/SpriteTrail.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "run/tiles/CorrectorController.h"
#include "sound/SoundManager.h"

namespace {

constexpr float correctorReach = 2;
constexpr float boostedSpeed = 2;
/// In the air, an obstacle this close may be dashed through without waiting for the cool-down.
constexpr float emergencyDashReach = 3;

/// The early levels forgive a dash that ends too soon.
float StopWindowBonus(int levelIndex) {
    // Levels with an index of 0 to 5 get 0.1 more, 6 to 14 get 0.05, and later ones nothing.
    if (levelIndex < 6) return 0.1f;
    return levelIndex < 15 ? 0.05f : 0;
}

}  // namespace

void HeroDash::Start(float duration, float cooldown, bool upward, bool isFloating, float boostFactor) {
    ++dashCount;
    dashCached = false;
    dashTimer = duration;
    dashCDTimer = cooldown;
    // A flat start does not clear the flag; Stop and SettleUpward do.
    if (upward) isDashup = true;
    // The body stands still until the next physics step, while the dash is counted from this frame.
    climbStartsLate = isDashup || isFloating;
    unclimbed = 0;
    // The boost must be read before its timer is cleared below, or a boost that outlived its pad
    // would be lost. On the pad the flag stays set, so the next dash is boosted too.
    if (IsBoosted()) boostModifier = boostFactor;
    boostTimer = 0;
}

void HeroDash::Shorten(float timeShare, float cooldownShare) {
    dashTimer *= timeShare;
    dashCDTimer *= cooldownShare;
}

bool HeroDash::Spend(float seconds) {
    if (!IsDashing()) return false;
    dashTimer -= seconds;
    return dashTimer <= 0;
}

void HeroDash::Stop() {
    dashTimer = 0;
    boostModifier = 1;
    isDashup = false;
}

void HeroDash::OpenStopWindow(float duration) {
    dashStopTimer = 0;
    currDashStopDuration = duration;
}

// With a duration of 0.3 and a restart time of 0.05, a timer at 0.27 goes back to 0.3, while one
// at 0.2 runs on.
void HeroDash::Restart(float duration, float restartTime) {
    if (dashTimer >= duration - restartTime) dashTimer = duration;
}

bool HeroDash::TakeLateClimb(float step) {
    // The exchange clears the flag, so later steps of the same dash add nothing.
    if (!std::exchange(climbStartsLate, false)) return false;
    unclimbed += step;
    return true;
}

bool HeroDash::CoolDown(float seconds) {
    return CountDown(dashCDTimer, seconds);
}

void HeroDash::TreadPad(float seconds) {
    isBoosted = true;
    boostTimer = seconds;
}

void HeroDash::StepBoost(float seconds) {
    CountDown(boostTimer, seconds);
}

float PlayerController::DashDistance() const {
    if (IsRising()) return config->dash * config->dashupFactor;
    return isGrounded ? config->dash : config->dash * config->dashungroundFactor;
}

// Shut drops the request, while Wait lets Dash queue it. The bounce window is tested before a
// running dash, so a request made during both is kept.
PlayerController::DashGate PlayerController::CheckDashGate() const {
    if (IsFreezing() || IsPowerup() || IsLocked()) return DashGate::Shut;
    if (IsInBounceWindow()) return DashGate::Wait;
    if (IsDashing()) return DashGate::Shut;
    if (dash.CooldownTimer() > 0 && !CheckIgnoreCD()) return DashGate::Wait;
    return IsBacklashing() ? DashGate::Wait : DashGate::Open;
}

bool PlayerController::CheckIgnoreCD() const {
    return !isGrounded && std::ranges::any_of(rights, [this](const Ref<SceneObject>& probe) {
        const RayHit hit = Cast(probe->Position(), right, emergencyDashReach, config->burstLayer);
        return hit && hit.distance < emergencyDashReach && IsCrashable(hit.Object());
    });
}

void PlayerController::Dash(bool isburst) {
    const DashGate gate = CheckDashGate();
    if (gate == DashGate::Wait) dash.Queue();
    if (gate != DashGate::Open) return;

    using enum ETutorialAction;
    const std::optional<TutorialGate> tutorial = Tutorial();
    const ETutorialAction action = tutorial ? tutorial->action : CurrAction();
    // Inside this function `Dash` is the tutorial action, because the using declaration hides the
    // method of that name.
    bool upward = IsFlyZoneJustUsed() && action != Dash;
    if (tutorial && (action == None || action == Fly || (action == Dashup && !upward))) return;
    if (IsNearCorrector()) {
        // Flight has to end before StartDash, which asks whether the hero is floating to plan its
        // climb.
        if (IsFloating()) FloatStop();
        upward = false;
    }
    StartDash(upward, isburst);
}

bool PlayerController::IsNearCorrector() const {
    return std::ranges::any_of(LevelManager::Instance().correctorList, [this](const auto& corrector) {
        return corrector && corrector->Object().IsActive() &&
               glm::distance(corrector->Object().Position(), Position()) < correctorReach;
    });
}

void PlayerController::StartDash(bool upward, bool isburst) {
    // This comes before StartBurst, whose Shorten multiplies the timers set here; the other way
    // round, the burst would get a full dash's times.
    dash.Start(config->dashDuration, config->dashCooldown * dash.CooldownModifier(), upward, IsFloating(),
               boostedSpeed);
    SetVertical(0, 0);

    bursts.StartDash(isburst || CheckBurst());
    const bool isBurst = bursts.IsBurst();
    if (isBurst) {
        StartBurst();
    } else {
        SoundManager::Instance().Play(config->dashSound);
        dashShieldAnim->SetTrigger("Dash");
    }
    rd->sprite = spriteDash;
    const auto& presets = isBurst ? trailPresetsBurst : trailPresets;
    if (const TrailPreset* preset = Entry(presets, 0, isBurst ? "trailPresetsBurst" : "trailPresets"))
        dashTrail->preset = *preset;
    dashTrail->Play();
    animator->SetBool("Dash", true);
    MsgType::DashStart.Broadcast();
}

void PlayerController::SpendDash(float seconds) {
    if (dash.Spend(seconds)) DashTimerStop();
}

// Ends the dash's motion and looks. It neither opens the stop window nor clears the burst flag;
// DashTimerStop adds those.
void PlayerController::DashStop() {
    dash.Stop();
    // Flight goes on at its own speed, not at the dash's for another frame.
    rigid->SetVelocity({0, IsFloating() ? JetpackSpeed() : 0});
    rd->sprite = spriteDefault;
    dashTrail->Stop();
    animator->SetBool("Dash", false);
    if (burst) ShowAvatar(true);
}

void PlayerController::DashTimerStop() {
    DashStop();
    const bool wasBurst = bursts.EndDash();
    // EndDash has cleared the flag by now, so the window is chosen from its returned value. A
    // plain dash with a configured 0.2 gets 0.3 on level index 5.
    dash.OpenStopWindow(wasBurst ? config->burstStopDuration
                                 : config->dashStopDuration + StopWindowBonus(GameManager::Instance().levelIndex));
    if (wasBurst) {
        StretchProbes(1);
        StretchPickup(1);
    }
    SimpleCameraController::Instance().followBonusSpeed = 0;
}

void PlayerController::CheckDashCD() {
    // The cool-down stands still during the dash: 0.3 of dashing and 0.5 of cool-down make 0.8 in
    // total.
    if (IsDashing() || !dash.CoolDown(Time::Delta())) return;
    if (dash.IsQueued()) Dash();
}

// The first state that applies gives the reason, so a power-up outranks a burst. Asking is not
// free of effects: during a plain dash it ends the burst combo.
EDestructReason PlayerController::GetDestructReason() {
    if (IsPowerup()) return EDestructReason::Powerup;
    if (IsBurst()) return EDestructReason::Burst;
    if (IsDashStopping()) return EDestructReason::Dash;
    if (IsDashing()) {
        bursts.BreakCombo();
        return IsRising() ? EDestructReason::Dashup : EDestructReason::Dash;
    }
    return IsInvincible() ? EDestructReason::Invicible : EDestructReason::None;
}
