/*
 * Turns a hit on the hero into lost energy, a recoil and a blow to the combo. Hurt first lets
 * giant size, invincibility or a skill shield turn the hit away, then plays the effects and takes
 * the energy. If any energy is left, Reel throws the hero back and schedules AfterHurt, which
 * clears the hurt state again.
 */
#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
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
    // With phases of 20, a counter of 45 is in phase 2; an increment of 2 then gives 14 tenths. A
    // length below 1 means phase 0, which also avoids dividing by zero. The floor of 10 is applied
    // last, so it wins even over a smaller maximum.
    const int phase = phaseLength < 1 ? 0 : LevelManager::Instance().curveLevelCounter / phaseLength;
    return std::max(10,
                    std::min(MyDebug::Hardcode("endlesshurtmax"), MyDebug::Hardcode("endlesshurtinc") * phase + 10));
}

/// A copy's name without its suffix.
std::string CauseName(std::string_view cause) {
    // "Saw(Clone)" becomes "Saw". A name without a bracket is kept whole, because substr accepts
    // npos as its length.
    cause = cause.substr(0, cause.find('('));
    return std::string(cause.empty() ? "unknown" : cause);
}

}  // namespace

void PlayerController::Hurt(int damage, std::string_view cause) {
    if (isGiant || IsInvincible()) return;
    if (!IsEnabled()) return Log::Error("dead already");
    // Tested after invincibility, so hits during the second that UseSkillShield grants do not cost
    // another shield.
    if (skillShieldCounter >= 1) return UseSkillShield();

    if (dashStopTimer > 0 && dashStopTimer < flyHintTime) UIManager::Instance().floatHint->SetTrigger("Show");
    burstcombo = 0;
    animator->SetBool("Hurt", true);
    if (isFloating) FloatStop();
    isHurting = true;
    HurtFX();

    int loss = damage * damageMod;
    // Whole-number arithmetic drops the fraction: 14 tenths of a loss of 3 is 42 / 10, which is 4.
    // Multiplying first keeps the precision.
    if (MyDebug::IsEndlessLevel()) loss = EndlessHurtTenths() * loss / 10;
    energyController->Add(-loss);
    if (energyController->Curr() > 0) Reel();
    MsgType::PlayerHurt.Broadcast(loss, CauseName(cause));
}

void PlayerController::UseSkillShield() {
    --skillShieldCounter;
    GameManager::Instance().SlowDown(0.1f, 0.3f);
    Blast(0, false);
    invincibleTimer = shieldInvincibleTime;
}

void PlayerController::Reel() {
    Backlash(config->hurtBacklash, config->hurtBacklashDuration, config->hurtBacklashGravityScale);
    After(hurtReactionTime, &PlayerController::AfterHurt);
    invincibleTimer = config->hurtInvincibleDuration;
}

void PlayerController::AfterHurt() {
    animator->SetBool("Hurt", false);
    isHurting = false;
}

void PlayerController::HurtFX() {
    SimpleCameraController::Instance().ShakeScreen(0.8f, 0.2f);
    UIManager::Instance().Flash(0.4f, 0.75f);
    SoundManager::Instance().Play(config->hurtSound);
    HurtCombo();
    SpawnEffect("Hit", Position());
    GameManager::Instance().SlowDown(0.1f, 0.25f);
}

// A combo below 3 is left alone. With canFixCombo at 2 and the count at zero, two hits top up the
// combo's timer, and the third resets both the combo and the count.
void PlayerController::HurtCombo() {
    ComboManager& combo = ComboManager::Instance();
    if (combo.Combo() < leastComboAtStake) return;
    if (fixComboCounter < canFixCombo) {
        combo.AddTimer(comboRefill);
        ++fixComboCounter;
    } else {
        combo.ResetCombo();
        fixComboCounter = 0;
    }
}
