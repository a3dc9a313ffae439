/*
 * Runs a toast's life from `Show` to its return to the pool. `Show` undoes what the last use left
 * behind and plays the style's sequence, whose completion leads through `End` to `Despawn`.
 */
#include "ui/toasts/UIMsgText.h"

#include "engine/pool/Pool.h"
#include "engine/widgets/WidgetTweens.h"
#include "ui/motion/Pop.h"

AUTHORABLE(UIMsgText);

namespace {

constexpr float plateBeyondText = 60;

}  // namespace

void UIMsgText::Describe(Type<UIMsgText>& type) {
    type.Required("rectTransform", &UIMsgText::rectTransform).Required("msgText", &UIMsgText::msgText);
    type.Required("canvasGroup", &UIMsgText::canvasGroup).Field("bgImage", &UIMsgText::bgImage);
    type.Field("style", &UIMsgText::style).Field("time", &UIMsgText::time);
}

void UIMsgText::OnCreate() {
    authoredColor = msgText->GetColor();
}

void UIMsgText::Show() {
    isDespawned = isHeld = false;
    // Alpha and colour are reset before the style starts, because some styles set their own
    // starting values over these.
    canvasGroup->alpha = 1;
    msgText->SetColor(authoredColor);
    if (bgImage) rectTransform->SetSize(msgText->PreferredSize() + plateBeyondText);
    tween = PlayStyle().OnComplete([this] { End(); });
}

UIMsgText& UIMsgText::Hold() {
    isHeld = true;
    return *this;
}

void UIMsgText::End() {
    // Holding matters here for `Style6` alone; `Dismiss` respects it for every style.
    if (!isHeld || style != EMsgStyle::Style6) Despawn();
}

void UIMsgText::Despawn() {
    // The flag keeps the object from being returned to the pool twice, and killing the tween stops
    // it from acting on a toast that is already back there.
    if (std::exchange(isDespawned, true)) return;
    tween.Kill();
    ::Despawn(Object());
}

void UIMsgText::Dismiss() {
    if (!isHeld) Despawn();
}

void UIMsgText::FlashFadeout() {
    if (isDespawned) return;
    const Color color = msgText->GetColor();
    msgText->SetColor(Color::white);
    NewSequence().Append(Tint(*msgText, color, 0.2f).Ease(NamedCurve("pulse")).Loops(6)).OnComplete([this] {
        canvasGroup->alpha = 0;
        Despawn();
    });
}
