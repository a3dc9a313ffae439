/*
 * Answers touches and purchases with a white flash, a swelling button and a sound.
 */
#include "engine/widgets/WidgetTweens.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float pressedSwelling = 1.1f;

}  // namespace

void UIManager::Flash(float time, float ratio) {
    // Stops an earlier flash, whose completion would otherwise switch the layer off in the middle
    // of this one.
    flashTween.Kill();
    flash->Object().SetActive(true);
    flash->alpha = 1;
    // With `time` 1 and `ratio` 0.25 the screen stays white for 0.75 s and fades over the last
    // 0.25 s.
    flashTween = Fade(*flash, 0, time * ratio).Ease(Ease::Linear).Unscaled().Delay((1 - ratio) * time);
    flashTween.OnComplete([this] { flash->Object().SetActive(false); });
}

void UIManager::OnButtonPress(Ref<Image> button) {
    button->Object().SetLocalScale(button->Object().LocalScale() * pressedSwelling);
}

void UIManager::OnButtonRelease(Ref<Image> button) {
    // Undoes exactly one press, so presses and releases must pair up or the button's size drifts.
    button->Object().SetLocalScale(button->Object().LocalScale() / pressedSwelling);
}

void UIManager::OnPurchaseAudio() {
    SoundManager::Instance().Play("purchase");
}
