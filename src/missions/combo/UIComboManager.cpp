/*
 * Draws the combo count, the bar of time left and the score multiplier from the values that
 * ComboManager holds. ComboManager calls it after changing its own state, so the numbers read here
 * are the new ones. ResetCombo starts a flash kept in tweenFade, and while that plays AddCombo and
 * UpdateComboMask leave the display alone.
 */
#include "missions/combo/UIComboManager.h"

#include "actors/hero/PlayerController.h"
#include "core/tables/Res.h"
#include "engine/animation/Animator.h"
#include "engine/text/Format.h"
#include "engine/widgets/WidgetTweens.h"
#include "missions/combo/ComboManager.h"
#include "run/flow/GameManager.h"

AUTHORABLE(UIComboManager);
AUTHORABLE(UIComboMultiplier);

namespace {

constexpr float pulseTime = 0.2f;
constexpr int pulses = 7;

}  // namespace

void UIComboManager::Describe(Type<UIComboManager>& type) {
    type.Required("group", &UIComboManager::group).Required("animator", &UIComboManager::animator);
    type.Required("hitText", &UIComboManager::hitText).Required("hitShadowText", &UIComboManager::hitShadowText);
    type.Required("suffixText", &UIComboManager::suffixText).Required("multiText", &UIComboManager::multiText);
    type.Required("fillImage", &UIComboManager::fillImage);
    type.Field("color", &UIComboManager::color).Field("curveFade", &UIComboManager::curveFade);
    type.Field("comboTransform", &UIComboManager::comboTransform).Field("fillBG", &UIComboManager::fillBG);
    type.Field("bgcolor", &UIComboManager::bgcolor).Field("curveRemark", &UIComboManager::curveRemark);
}

void UIComboManager::UpdateComboMask(bool isPowerup) {
    if (tweenFade.IsPlaying()) return;
    const bool isFull = isPowerup || TheHero().IsPowerup();
    // The bar measures against the cap, not the refill, so 2 seconds fill two thirds of it. The
    // clamp is for the grace after a power-up, when the timer can exceed the cap.
    fillImage->SetFillAmount(isFull ? 1 : Clamp01(ComboManager::Instance().Timer() / ComboManager::maxTimer));
}

void UIComboManager::AddCombo(int /*add*/) {
    if (tweenFade.IsPlaying()) return;
    const ComboManager& combo = ComboManager::Instance();
    const int before = combo.Combo() - 1;
    group->alpha = 1;
    hitText->SetText(std::to_string(combo.Combo()));
    // A combo of 1 is never displayed, so at 2 there is no earlier number to animate away.
    hitShadowText->SetText(before == 1 ? "" : std::to_string(before));
    animator->SetTrigger("Change");
    UpdateComboMask(false);

    // The multiplier is announced only when the rate rises above the highest one shown in this
    // combo. ResetCombo puts it back to 100.
    if (currScoreRate >= combo.ScoreRate()) return;
    currScoreRate = combo.ScoreRate();
    ShowMulti();
}

void UIComboManager::ShowMulti() {
    multiText->Object().SetActive(true);
    multiText->SetText(Format("<size=22>x</size>{0}", currScoreRate / plainRate));
    // Starts at double size and in the accent colour, from which the sequence below shrinks it to
    // normal and turns it white.
    multiText->Object().SetLocalScale(2);
    multiText->SetColor(color);
    NewSequence()
        .Append(Scale(multiText, 1, 0.3f).Ease(Res::Instance().GetCurve("outback2")))
        .Join(Tint(*multiText, Color::white, 0.15f).Ease(Ease::InQuad));
}

void UIComboManager::ResetCombo() {
    // The timer is already at zero by now, so the bar is filled again to be visible in the flash.
    fillImage->SetFillAmount(1);
    // The counter is hidden only once the flash is over. The next AddCombo after that sets the
    // alpha back to 1.
    const Sequence flash = NewSequence().OnComplete([this] { group->alpha = 0; });
    for (Graphic* part : std::initializer_list<Graphic*>{&*hitText, &*suffixText, &*fillImage}) {
        part->SetColor(Color::white);
        // All three parts start at 0 and so pulse together, seven times 0.2 seconds, or about 1.4
        // seconds in all.
        flash.Insert(0, Tint(*part, color, pulseTime).Ease(curveFade).Loops(pulses));
    }
    tweenFade = flash;

    // Resets the rate and tests the old one in one go, so the label fades only if a multiplier
    // above 100 had been shown.
    if (std::exchange(currScoreRate, plainRate) > plainRate) HideMulti();
}

void UIComboManager::HideMulti() {
    multiFade = Fade(*multiText, 0, 0.3f).OnComplete([this] { multiText->Object().SetActive(false); });
}
