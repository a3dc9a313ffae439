/*
 * Carries a hit to its outcome: ignored, absorbed by a shield, or suffered as a loss of energy.
 * `RunoutEnergy` puts the hero into its death state and disables it, and `Die` then chooses
 * between a free save, an offer to continue and the end of the run. The timed revival goes from
 * `Revive` through `DoRevive` to `DoReviveEnable`, and the hero is enabled again only in the last
 * step. `DoReviveImmediate` does the same work in one call.
 */
#include "actors/hero/Hurt.h"

#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/hero/Timer.h"
#include "actors/score/ScoreManager.h"
#include "actors/skills/PlayerSkillController.h"
#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Levels.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "platform/Platform.h"
#include "run/camera/HiResScreenShots.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunReport.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"
#include "ui/motion/AutoRotate.h"
#include "ui/panels/UIManager.h"
#include "ui/panels/UINotification.h"

namespace {

constexpr float hurtReactionTime = 0.4f;
constexpr float shieldInvincibleTime = 1;
/// A hit this soon after a dash means that the player should have flown instead.
constexpr float flyHintTime = 0.25f;
constexpr int leastComboAtStake = 3;
constexpr float comboRefill = 3;

/// How hard the endless level hits by now, in tenths.
int EndlessHurtTenths() {
    // A phase length below 1 would divide by zero or count backwards, so it means phase 0. With a
    // length of 5, an increment of 2 and a counter of 12, the phase is 2 and the result 14, or 1.4
    // times the damage.
    const int phaseLength = MyDebug::Hardcode("endlesshurtphase");
    const int phase = phaseLength < 1 ? 0 : LevelManager::Instance().curveLevelCounter / phaseLength;
    // The outer bound keeps the result at 10 or more, so even a low `endlesshurtmax` can't make
    // hits weaker than their plain damage.
    return std::max(10,
                    std::min(MyDebug::Hardcode("endlesshurtmax"), MyDebug::Hardcode("endlesshurtinc") * phase + 10));
}

/// A copy's name without its suffix.
std::string CauseName(std::string_view cause) {
    // Without a bracket `find` returns `npos` and the whole name is kept. "Laser(Clone)" becomes
    // "Laser", and a name that starts with the bracket ends up as "unknown".
    cause = cause.substr(0, cause.find('('));
    return std::string(cause.empty() ? "unknown" : cause);
}

constexpr Vec2 deathFling{-10, 8};
constexpr float deathGravityScale = 1.5f;
/// From the death until the free save, the offer to continue or the end screen.
constexpr float mourningTime = 0.5f;
constexpr float reviveShowTime = 1;
constexpr float reappearTime = 0.6f;
constexpr float badgeFadeTime = 0.1f;

/// Where on the screen the hero runs.
float RunningX() {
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

void HeroHurt::StepInvincible(float seconds) {
    CountDown(invincibleTimer, seconds);
}

bool HeroHurt::SpareCombo(int spares) {
    // With `spares` at 2, two hits are spared, the third is not and sets the count back to 0, and
    // the fourth is spared again. At 0 no hit is spared.
    const bool spared = fixComboCounter < spares;
    fixComboCounter = spared ? fixComboCounter + 1 : 0;
    return spared;
}

void PlayerController::Hurt(int damage, std::string_view cause) {
    // Tested before the shields, so that a hit which could do no harm doesn't use one up.
    if (isGiant || IsInvincible()) return;
    if (!IsEnabled()) return Log::Error("dead already");
    if (hurts.Shields() >= 1) return UseSkillShield();

    if (dash.SinceStop() > 0 && dash.SinceStop() < flyHintTime) UIManager::Instance().floatHint->SetTrigger("Show");
    bursts.BreakCombo();
    animator->SetBool("Hurt", true);
    if (IsFloating()) FloatStop();
    hurts.StartHurting();
    HurtFX();

    // The loss is in energy: 1 damage at a modifier of 400 costs 400, and 560 when the endless
    // level is at 14 tenths. Multiplying before the division by 10 keeps the integer arithmetic
    // from dropping the tenths.
    int loss = damage * DamageMod();
    if (MyDebug::IsEndlessLevel()) loss = EndlessHurtTenths() * loss / 10;
    energyController->Add(-loss);
    // When no energy is left, there is no knock-back and no timed `AfterHurt`. The hurt state then
    // lasts until `StandUpAt` clears it.
    if (energyController->Curr() > 0) Reel();
    // Sent for a fatal hit too, and with the scaled loss rather than the `damage` passed in.
    MsgType::PlayerHurt.Broadcast(loss, CauseName(cause));
}

void PlayerController::UseSkillShield() {
    hurts.UseShield();
    GameManager::Instance().SlowDown(0.1f, 0.3f);
    Blast(0, false);
    // Without this pause the next contact with the same hazard could take another shield at once.
    hurts.MakeInvincible(shieldInvincibleTime);
}

void PlayerController::Reel() {
    Backlash(config->hurtBacklash, config->hurtBacklashDuration, config->hurtBacklashGravityScale);
    // The hurt reaction and the invincibility run on separate timers, so either can be retuned
    // without moving the other.
    After(hurtReactionTime, &PlayerController::AfterHurt);
    hurts.MakeInvincible(config->hurtInvincibleDuration);
}

void PlayerController::AfterHurt() {
    animator->SetBool("Hurt", false);
    hurts.StopHurting();
}

void PlayerController::HurtFX() {
    SimpleCameraController::Instance().ShakeScreen(0.8f, 0.2f);
    UIManager::Instance().Flash(0.4f, 0.75f);
    SoundManager::Instance().Play(config->hurtSound);
    HurtCombo();
    SpawnEffect("Hit", Position());
    GameManager::Instance().SlowDown(0.1f, 0.25f);
}

void PlayerController::HurtCombo() {
    const HeroAnswers& combo = HeroAnswers::Get();
    // Returning here also leaves the count of spared hits as it is, so a small combo uses up no
    // spare.
    if (combo.combo() < leastComboAtStake) return;
    if (hurts.SpareCombo(canFixCombo))
        combo.addComboTimer(comboRefill);
    else
        combo.resetCombo();
}

void PlayerController::RunoutEnergy(bool hurt) {
    // The hero is disabled further down, so a repeated call ends here and a death is handled once
    // until the next revival.
    if (!IsEnabled()) return;
    FloatStop();
    DashTimerStop();
    bounce.CancelLaunch();
    UpdateJetpackFlame();
    // `Hurt` plays these effects itself, so `hurt` keeps them from playing twice.
    if (!hurt) HurtFX();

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

    // `Save` raises `continueTime`, so after it neither the free save nor the offer comes up again
    // while that count stands.
    const bool mayContinue = level.continueTime == 0 && !level.IsClosing();
    if (mayContinue && RuntimeData::Instance().freeSave != 0) {
        UIManager::Instance().SetPauseBtn(false);
        // Runs on unscaled time, since the slow motion that `HurtFX` starts would otherwise
        // stretch the wait.
        After(mourningTime, &PlayerController::Save).Unscaled();
    } else if (mayContinue && HeroAnswers::Get().mayContinue()) {
        HiResScreenShots::Instance().TakeHiResShot();
        UIManager::Instance().SetPauseBtn(false);
        After(mourningTime, [] { HeroAnswers::Get().offerContinue(); }).Unscaled();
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
    // The hero is back in play 1 + 0.6 = 1.6 seconds after this call.
    After(reviveShowTime, &PlayerController::DoRevive);
    LogManager::Log(LogEvent::Revive, {RuntimeData::Instance().level.Get(), ScoreManager::Instance().Score()});
}

void PlayerController::DoRevive() {
    StandUpAt(RunningX());
    animator->SetTrigger("Revive");
    // The hero already stands in its place, but stays hidden and disabled until `DoReviveEnable`.
    ShowAvatar(false);
    After(reappearTime, &PlayerController::DoReviveEnable);
}

void PlayerController::DoReviveEnable() {
    UIManager::Instance().SetPauseBtn(true);
    UINotification::Instance().Fade(1, badgeFadeTime);
    // Has to be in force once the hero is enabled, or a hazard at this spot could hurt it straight
    // away.
    hurts.MakeInvincible(config->hurtInvincibleDuration);
    SoundManager::Instance().Play("backtolife");
    ComeAlive();
    ShowAvatar(true);
}

// Unlike the timed revival, this also leaves the zones and empties the skill's power.
void PlayerController::DoReviveImmediate(float posX) {
    StandUpAt(posX);
    LeaveZones();
    PlayerSkillController::Instance().SetCurrPower(0);
    ComeAlive();
}

// Undoes what `RunoutEnergy` set: the fling, the gravity, the layer, the spin and the death
// animation. A change to the death state there needs its counterpart here.
void PlayerController::StandUpAt(float x) {
    SetVertical(0, BaseGravityScale());
    Object().SetLayer(Layers::Named("Player"));
    rd->Object().Need<AutoRotate>().SetEnabled(false);
    rd->Object().SetRotation({0, 0, 0});
    isGrounded = true;
    animator->SetBool("Death", false);
    animator->speed = 1;
    AfterHurt();
    Object().SetPosition({x, LevelManager::Instance().DebugSpawn->Position().y});
}

void PlayerController::ComeAlive() {
    energyController->SetEnabled(true);
    // Energy is refilled before the hero is enabled, so that its first frame doesn't find the
    // store empty.
    energyController->Add(energyController->total);
    hurts.ComeAlive();
    SetEnabled(true);
}
