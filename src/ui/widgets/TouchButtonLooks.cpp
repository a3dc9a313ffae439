/*
 * Gives the button its look and sound, and decides whether it takes touches. Press and EndPress
 * call in for the moment of change, while the frame step calls KeepLook and UpdateIdlePop, which
 * read zonePressed and isButtonDisabled afresh. Running tweens stay in fields, so that a new one
 * can first end the old one.
 */
#include "engine/tween/Shake.h"
#include "engine/widgets/WidgetTweens.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/widgets/Highlights.h"
#include "ui/widgets/TouchButton.h"

namespace {

constexpr float pressedScale = 0.9f;
constexpr ShakeSettings errorSwing{.strength = 15, .vibrato = 50};

// A toggle may have only some of its four parts, so an unset one is passed over.
void ShowIfSet(const Component* part, bool shown) {
    if (part) part->Object().SetActive(shown);
}

}  // namespace

Image* TouchButton::ButtonImage() {
    // The first lookup also notes the sprite that the image has then, for ShowEnabled to put back
    // later. OnPress and OnRelease come through here before they swap sprites, so the note is
    // taken ahead of their change.
    if (!buttonImage && (buttonImage = Object().Get<Image>())) enabledSprite = buttonImage->GetSprite();
    return buttonImage.Get();
}

CanvasGroup& TouchButton::Group() {
    if (!canvasGroup) canvasGroup = Object().Get<CanvasGroup>();
    if (!canvasGroup) canvasGroup = Object().Add<CanvasGroup>();
    return *canvasGroup;
}

void TouchButton::OnPress() {
    if (useBuiltinSound) SoundManager::Instance().Play(tapSound);
    if (useBuiltinAnim) {
        builtinAnim.Kill();
        // A quick second press may cut the first shrink short. Starting again from 1 gives each
        // press the full way down to 0.9.
        Object().SetLocalScale(1);
        builtinAnim = Scale(*this, pressedScale, 0.1f).Unscaled();
    }
    Image* image = ButtonImage();
    if (image && usePressColor) image->SetColor(pressedColor);
    if (image && pressedSprite) image->SetSprite(pressedSprite);
}

void TouchButton::OnRelease() {
    Image* image = ButtonImage();
    // A button can be disabled while it is held, or stay clickable when disabled, so letting go
    // must not bring the normal colour back.
    if (image && usePressColor) image->SetColor(isButtonDisabled ? disabledColor : normalColor);
    if (image && releasedSprite) image->SetSprite(releasedSprite);
    if (useHighlightMasks && !masks.empty()) MyDebug::HighlightMasks(masks, 0, 0.3f, highlightMaskScale, "", false);
}

// OnRelease leaves the scale alone; this is what sets it back to 1, on the first frame that finds
// no builtinAnim playing. A tap shorter than the 0.1 s shrink therefore still shows the whole
// shrink.
void TouchButton::KeepLook() {
    const Vec2 scale(zonePressed ? pressedScale : 1);
    if (Object().LocalScale() != scale) Object().SetLocalScale(scale);
    if (!pressedSprite || !releasedSprite) return;
    if (Image* image = ButtonImage()) image->SetSprite(zonePressed ? pressedSprite : releasedSprite);
}

void TouchButton::SetEnabled(bool value) {
    // With isClickableForDisabledStat a disabled button goes on taking touches, yet
    // isButtonDisabled is still set, so its look and IsButtonDisabled tell the truth.
    if (value || !isClickableForDisabledStat) SetEnabledImplementation(value);
    isButtonDisabled = !value;
    if (useBuiltinAnim) ShowEnabled(value);
}

void TouchButton::SetEnabledImplementation(bool value) {
    Group().interactable = Group().blocksRaycasts = value;
}

Image* TouchButton::Overlay() const {
    const auto children = Object().Children();
    const bool hasOne = useButtonMask && !children.empty() && children.back()->name == "ButtonMask";
    return hasOne ? children.back()->Get<Image>() : nullptr;
}

// One means is used, in this order: the overlay's colour, then a disabled sprite, then the image's
// own colour.
void TouchButton::ShowEnabled(bool value) {
    if (Image* overlay = Overlay()) return overlay->SetColor(value ? maskNormalColor : maskDisabledColor);
    Image* image = ButtonImage();
    if (!image) return;
    if (disabledSprite) return image->SetSprite(value ? enabledSprite : disabledSprite);
    image->SetColor(value ? normalColor : disabledColor);
}

void TouchButton::Error() {
    SoundManager::Instance().Play("buzz");
    errorShake.Complete();  // A second shake must start from the button's own place.
    SetEnabledImplementation(false);
    errorShake = ShakePosition(*this, 0.4f, errorSwing).Unscaled();
    errorShake.OnComplete([this] { SetEnabledImplementation(true); });
}

void TouchButton::Toggle(bool toggled) {
    ShowIfSet(toggledImage.Get(), toggled);
    ShowIfSet(toggledText.Get(), toggled);
    ShowIfSet(untoggledImage.Get(), !toggled);
    ShowIfSet(untoggledText.Get(), !toggled);
}

// The timer runs only between bounces. With an interval of 1 and a bounce of 0.15 + 0.45 s, one
// bounce starts about 1.6 s after the last.
void TouchButton::UpdateIdlePop() {
    if (!needIdlePop) {
        idleTimer = 0;
    } else if (!idlePopIgnoreStat && (zonePressed || isButtonDisabled)) {
        idleTimer = 0;
        idlePopTween.Kill();
        // Killing the tween can leave the part in mid-air, so it is set down by hand.
        idlePopTransform->SetAnchoredPosition(idlePopDefaultPos);
    } else if (!idlePopTween.IsPlaying()) {
        idleTimer += Time::UnscaledDelta();
        if (idleTimer >= idlePopInterval) IdlePop();
    }
}

void TouchButton::IdlePop() {
    idleTimer = 0;
    const auto flare = [this] { MyDebug::HighlightMasks(masks, 0, 0.4f, 1, "", true); };
    idlePopTween =
        NewSequence()
            .Unscaled()
            .Append(MoveAnchored(idlePopTransform, idlePopDefaultPos + Vec2(0, idlePopHeight), 0.15f).OnStart(flare))
            .Append(MoveAnchored(idlePopTransform, idlePopDefaultPos, 0.45f).Ease(NamedCurve("inbounce")));
}
