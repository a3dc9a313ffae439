#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/hero/Timer.h"
#include "core/events/MsgType.h"
#include "core/rules/Levels.h"
#include "core/rules/Tuning.h"
#include "engine/animation/Animator.h"
#include "missions/combo/ComboManager.h"
#include "run/audio/SoundManager.h"
#include "run/camera/SimpleCameraController.h"
#include "run/effects/Effects.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float hurtReactionTime = 0.4f;
constexpr float shieldInvincibleTime = 1;
/// A hit this soon after a dash means that the player should have flown instead.
constexpr float flyHintTime = 0.25f;
constexpr int leastComboAtStake = 3;
constexpr float comboRefill = 3;

/// How hard the endless level hits by now, in tenths.
int EndlessHurtTenths() {
    const int phaseLength = MyDebug::Hardcode("endlesshurtphase");
    const int phase = phaseLength < 1 ? 0 : LevelManager::Instance().curveLevelCounter / phaseLength;
    return std::max(10,
                    std::min(MyDebug::Hardcode("endlesshurtmax"), MyDebug::Hardcode("endlesshurtinc") * phase + 10));
}

/// A copy's name without its suffix.
std::string CauseName(std::string_view cause) {
    cause = cause.substr(0, cause.find('('));
    return std::string(cause.empty() ? "unknown" : cause);
}

}  // namespace

void HeroHurt::StepInvincible(float seconds) {
    CountDown(invincibleTimer, seconds);
}

bool HeroHurt::SpareCombo(int spares) {
    const bool spared = fixComboCounter < spares;
    fixComboCounter = spared ? fixComboCounter + 1 : 0;
    return spared;
}

void PlayerController::Hurt(int damage, std::string_view cause) {
    if (isGiant || IsInvincible()) return;
    if (!IsEnabled()) return Log::Error("dead already");
    if (hurts.Shields() >= 1) return UseSkillShield();

    if (dash.SinceStop() > 0 && dash.SinceStop() < flyHintTime) UIManager::Instance().floatHint->SetTrigger("Show");
    bursts.BreakCombo();
    animator->SetBool("Hurt", true);
    if (IsFloating()) FloatStop();
    hurts.StartHurting();
    HurtFX();

    int loss = damage * DamageMod();
    if (MyDebug::IsEndlessLevel()) loss = EndlessHurtTenths() * loss / 10;
    energyController->Add(-loss);
    if (energyController->Curr() > 0) Reel();
    MsgType::PlayerHurt.Broadcast(loss, CauseName(cause));
}

void PlayerController::UseSkillShield() {
    hurts.UseShield();
    GameManager::Instance().SlowDown(0.1f, 0.3f);
    Blast(0, false);
    hurts.MakeInvincible(shieldInvincibleTime);
}

void PlayerController::Reel() {
    Backlash(config->hurtBacklash, config->hurtBacklashDuration, config->hurtBacklashGravityScale);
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
    ComboManager& combo = ComboManager::Instance();
    if (combo.Combo() < leastComboAtStake) return;
    if (hurts.SpareCombo(canFixCombo))
        combo.AddTimer(comboRefill);
    else
        combo.ResetCombo();
}
