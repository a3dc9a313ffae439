#include "ui/widgets/TouchButton.h"

#include "core/events/MsgType.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/HitTest.h"

AUTHORABLE(TouchButton);

namespace {

constexpr float holdTimeAtPress = 0.01f;  ///< So that a pressed button never reads 0.

/// A control, whose release ends what its press began. Any other button acts only when it is let go.
bool ActsOnPress(const TouchButton& button) {
    return button.ButtonPressedFirstTime && !button.ButtonPressedFirstTime->IsEmpty();
}

/// Much can happen under a resting finger: a second one opens another page, a pop-up comes, the window loses focus.
bool IsStillTap(const SceneObject& button, const PointerEventData& data) {
    const auto reaches = [&](std::optional<Vec2> pixel) { return pixel && HitTest(*pixel).Receiver() == &button; };
    // It may have shrunk or moved away from where it was pressed, or have its middle out of view.
    return !data.cancelled && (reaches(data.pressPosition) || reaches(CenterInPixels(button)));
}

}  // namespace

void TouchButton::Describe(Type<TouchButton>& type) {
    using B = TouchButton;
    type.Field("ButtonPressedFirstTime", &B::ButtonPressedFirstTime).Field("ButtonPressed", &B::ButtonPressed);
    type.Field("ButtonReleased", &B::ButtonReleased);
    type.Field("useBuiltinSound", &B::useBuiltinSound).Field("tapSound", &B::tapSound);
    type.Field("useBuiltinAnim", &B::useBuiltinAnim).Field("needDragConflict", &B::needDragConflict);
    type.Field("isSelfOnly", &B::isSelfOnly).Field("isClickableForDisabledStat", &B::isClickableForDisabledStat);

    type.Field("usePressColor", &B::usePressColor).Field("normalColor", &B::normalColor);
    type.Field("pressedColor", &B::pressedColor).Field("disabledColor", &B::disabledColor);
    type.Field("releasedSprite", &B::releasedSprite).Field("pressedSprite", &B::pressedSprite);
    type.Field("disabledSprite", &B::disabledSprite).Field("useButtonMask", &B::useButtonMask);
    type.Field("maskNormalColor", &B::maskNormalColor).Field("maskDisabledColor", &B::maskDisabledColor);
    type.Field("masks", &B::masks).Field("useHighlightMasks", &B::useHighlightMasks);
    type.Field("highlightMaskScale", &B::highlightMaskScale);
    type.Field("toggledImage", &B::toggledImage).Field("untoggledImage", &B::untoggledImage);
    type.Field("toggledText", &B::toggledText).Field("untoggledText", &B::untoggledText);

    type.Field("needIdlePop", &B::needIdlePop).Field("idlePopTransform", &B::idlePopTransform);
    type.Field("idlePopInterval", &B::idlePopInterval).Field("idlePopHeight", &B::idlePopHeight);
    type.Field("idlePopIgnoreStat", &B::idlePopIgnoreStat);

    type.Operation("Show", &B::Show).Operation("Hide", &B::Hide).Operation("SetEnabled", &B::SetEnabled);
    type.Operation("Error", &B::Error).Operation("Toggle", &B::Toggle);
}

void TouchButton::OnCreate() {
    if (idlePopTransform) idlePopDefaultPos = idlePopTransform->AnchoredPosition();
}

bool TouchButton::Counts(const PointerEventData& data) const {
    // A finger may lift from a button that was hidden under it, whose press is over already.
    return IsLive() && (!isSelfOnly || data.pressHit.Get() == &Object());
}

void TouchButton::OnPointerDown() {
    eventData.reset();
    Press();
}

void TouchButton::OnPointerDown(const PointerEventData& data) {
    if (!Counts(data)) return;
    eventData = data;
    Press();
}

void TouchButton::OnPointerUp() {
    eventData.reset();
    Release(true);
}

void TouchButton::OnPointerUp(const PointerEventData& data) {
    if (!Counts(data)) return;
    eventData = data;
    // Of two fingers on one button, the first to lift ends the press.
    const bool endsPress = zonePressed && !(needDragConflict && data.dragging);
    Release(endsPress && (ActsOnPress(*this) || IsStillTap(Object(), data)));
}

void TouchButton::OnPointerPressed() {
    if (ButtonPressed) ButtonPressed->Invoke();
}

void TouchButton::Press() {
    zonePressed = true;
    holdTimer = holdTimeAtPress;
    lastPressTimer = 0;
    if (!ButtonPressedFirstTime) return;
    ButtonPressedFirstTime->Invoke();
    OnPress();
}

void TouchButton::EndPress(bool counts) {
    zonePressed = false;
    if (!ButtonReleased) return;
    if (counts) ButtonReleased->Invoke();
    OnRelease();
}

void TouchButton::Release(bool counts) {
    EndPress(counts);
    MsgType::TouchRelease.Broadcast(Object(), holdTimer);
    holdTimer = 0;
}

void TouchButton::OnDisable() {
    if (zonePressed) EndPress(ActsOnPress(*this));
}

void TouchButton::OnFrame() {
    if (zonePressed) {
        OnPointerPressed();
        holdTimer += Time::UnscaledDelta();
        MsgType::Touching.Broadcast(Object(), holdTimer);
    }
    if (useBuiltinAnim && !builtinAnim.IsPlaying()) KeepLook();
    if (lastPressTimer >= 0) lastPressTimer += Time::UnscaledDelta();
    UpdateIdlePop();
}

void TouchButton::Hide() {
    zonePressed = false;
    Component::SetEnabled(false);
    Object().SetActive(false);
}

void TouchButton::Show() {
    Component::SetEnabled(true);
    Object().SetActive(true);
}

void MyDebug::HideButtons(std::span<const Ref<TouchButton>> buttons) {
    for (const Ref<TouchButton>& button : buttons) button->Hide();
}

void MyDebug::ShowButtons(std::span<const Ref<TouchButton>> buttons) {
    for (const Ref<TouchButton>& button : buttons) button->Show();
}
