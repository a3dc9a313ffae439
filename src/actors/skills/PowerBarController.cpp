/*
 * Draws the charge of the hero's skill and passes taps on to PlayerSkillController, which owns the
 * power, the state and the timer. OnFrame polls that controller for the two fills, while the
 * button and the animator's triggers follow the messages for a full power, a start and a stop.
 * `filldelay` links the two fills: ShowCharge stores the new share there, and FillDelay gives it
 * to the trailing fill.
 */
#include "actors/skills/PowerBarController.h"

#include "actors/skills/PlayerSkillController.h"
#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "engine/animation/Animator.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/RectTransform.h"
#include "sound/SoundManager.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(PowerBarController);

void PowerBarController::Describe(Type<PowerBarController>& type) {
    using Bar = PowerBarController;
    type.Required("rectTransform", &Bar::rectTransform).Required("button", &Bar::button);
    type.Required("fillImage", &Bar::fillImage).Required("fillImage2", &Bar::fillImage2);
    type.Required("fillAnim", &Bar::fillAnim).Field("fillSpeed", &Bar::fillSpeed);
    type.Required("icon", &Bar::icon).Required("heroIcons", &Bar::heroIcons);
    type.Operation("OnTap", &Bar::OnTap).Operation("FillDelay", &Bar::FillDelay);
}

void PowerBarController::OnStart() {
    button->SetEnabled(false);
    if (PlayerSkillController::Instance().SkillLocked()) return HideForGood();
    button->Group().alpha = 0;
    const int hero = RuntimeData::Instance().currCharacterID;
    if (hero >= 1 && hero <= std::ssize(heroIcons))
        icon->SetSprite(heroIcons[hero - 1]);
    else
        Log::Error("the skill bar has no icon for hero {}", hero);
    Listen(MsgType::PowerFull, &PowerBarController::OnPowerFull);
    Listen(MsgType::SkillStartUse, &PowerBarController::OnSkillStartUse);
    Listen(MsgType::SkillStop, [this] { fillAnim->SetTrigger("Cooldown"); });
}

void PowerBarController::OnFrame() {
    PlayerSkillController& skill = PlayerSkillController::Instance();
    // The bar's own flag comes first, so a lock that is lifted later does not bring the bar back.
    if (skillLocked || skill.SkillLocked()) return HideForGood();
    if (skill.CurrPower() >= 1) button->Group().alpha = 1;
    if (skill.State() == ESkillState::Using) {
        // The timer holds what is left, so the bar empties: 2.5 seconds of 10 fill a quarter.
        fillImage->SetFillAmount(skill.Timer() / skill.Duration());
        fillImage2->SetFillAmount(fillImage->FillAmount());
        // When charging resumes, a share of 0 then makes no pulse, and any other share does.
        filldelay = 0;
    } else if (skill.State() == ESkillState::Charging) {
        ShowCharge(static_cast<float>(skill.CurrPower()) / skill.MaxPower());
    }
}

void PowerBarController::HideForGood() {
    skillLocked = true;
    Object().SetActive(false);
}

void PowerBarController::ShowCharge(float share) {
    if (fillImage->FillAmount() == share) return;
    // Pulses once for each new share, though the fill may need several frames to reach it. From
    // 0.2 to 0.3, the first call pulses and stores 0.3, and later calls only move the fill.
    if (std::exchange(filldelay, share) != share) Pulse();
    fillImage->SetFillAmount(MoveTowards(fillImage->FillAmount(), share, fillSpeed * Time::Delta()));
}

void PowerBarController::Pulse() {
    // The last pulse may be cut off halfway, so the scale goes back to 1 before the next one
    // starts.
    tween.Kill();
    rectTransform->Object().SetLocalScale(1);
    tween = Scale(rectTransform, 1.2f, 0.08f).Yoyo(2);
    fillAnim->SetTrigger("Glow");
}

void PowerBarController::OnTap() {
    PlayerSkillController::Instance().UseSkill();
}

void PowerBarController::FillDelay() {
    fillImage2->SetFillAmount(filldelay);
}

void PowerBarController::OnPowerFull() {
    fillAnim->SetTrigger("Full");
    button->SetEnabled(true);
    SoundManager::Instance().Play("powerfull");
}

void PowerBarController::OnSkillStartUse() {
    fillAnim->SetTrigger("Using");
    button->SetEnabled(false);
}
