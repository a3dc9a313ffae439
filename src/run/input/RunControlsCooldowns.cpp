/*
 * Shows the cooldowns of the dash and the boost dash on their buttons. The plain dash has its
 * timer in the hero, and the mask is read from it each frame. The boost dash counts down here in
 * skillCDTimer, which OnBoostDash fills and CheckSkillButtonMask empties.
 */
#include "core/configs/CharacterConfig.h"
#include "core/tables/Res.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "run/input/RunControls.h"
#include "ui/widgets/Highlights.h"
#include "ui/widgets/TouchButton.h"

void RunControls::OnFrame() {
    if (!taps) return;
    CheckDashButtonMask();
    CheckSkillButtonMask();
}

void RunControls::OnDashStart() {
    GetDashButtonUI().SetEnabled(false);
    CheckDashButtonMask();
}

void RunControls::OnPowerupGet() {
    GetDashButtonUI().SetEnabled(false);
    GetDashButtonUI().Group().alpha = 0;
}

void RunControls::OnPowerupEnd() {
    GetDashButtonUI().SetEnabled(true);
    GetDashButtonUI().Group().alpha = 1;
}

void RunControls::CheckDashButtonMask() {
    const Ref<RunHero> hero = GameManager::Instance().Player;
    if (!hero) return;
    TouchButton& button = GetDashButtonUI();
    Image& overlay = GetDashButtonMask();
    // The fill is the share of the cooldown still to wait: 1 second left of 4 gives 0.25. A
    // powerup shows no cooldown at all.
    overlay.SetFillAmount(hero->IsPowerup() ? 0 : hero->DashCDTimer() / hero->config->dashCooldown);
    overlay.SetSprite(Res::Instance().GetSprite(button.IsPressed() ? "mask_press" : "mask_release"));
    if ((hero->DashCDTimer() <= 0 && button.IsButtonDisabled()) || hero->IsPowerup()) button.SetEnabled(true);
}

void RunControls::OnBoostDash() {
    const Ref<RunHero> hero = GameManager::Instance().Player;
    if (!hero || !hero->CanDash()) return;
    hero->SetBoostTimer(hero->config->dashDuration);
    hero->Dash(true);
    skillCDTimer = static_cast<float>(hero->BoostDashCD());
    skillBtn->SetEnabled(false);
    skillBtn->OnRelease();
    skillBtnMask->SetFillAmount(1);
}

void RunControls::CheckSkillButtonMask() {
    const Ref<RunHero> hero = GameManager::Instance().Player;
    // Stopping at a timer of 0 makes the enabling and highlight below happen once per cooldown.
    // The countdown also stands still while the button's object is inactive.
    if (!hero || skillCDTimer <= 0 || !skillBtn->Object().IsActive()) return;
    skillCDTimer = std::max(0.0f, skillCDTimer - Time::Delta());
    // With a cooldown of 10 and 4 left, the fill is 0.4.
    skillBtnMask->SetFillAmount(InverseLerp(0, static_cast<float>(hero->BoostDashCD()), skillCDTimer));
    if (skillCDTimer > 0) return;
    skillBtn->SetEnabled(true);
    MyDebug::HighlightMasks(skillBtn->masks, 0, 0.5f, 2, "super", false);
}
