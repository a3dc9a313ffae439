#pragma once

#include "engine/content/EventList.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Pointer.h"

/// The game's one button, from the menus to the halves of the screen that fly and dash. A release counts wherever the
/// finger lifts. All its times are real time.
class TouchButton : public Widget, public PointerHandler {
public:
    static void Describe(Type<TouchButton>& type);

    /// A press and a release by code.
    void OnPointerDown();
    void OnPointerUp();
    void OnPointerDown(const PointerEventData& data) override;
    void OnPointerUp(const PointerEventData& data) override;
    virtual void OnPointerPressed();

    /// Only the look and sound of a press and of a release.
    void OnPress();
    void OnRelease();

    /// Greys the button out or brings it back. The behaviour itself runs on.
    void SetEnabled(bool value);
    /// Only whether it takes touches.
    void SetEnabledImplementation(bool value);
    /// A press that is under way ends without a release.
    void Hide();
    void Show();
    /// Buzzes and shakes, and takes no touches meanwhile.
    void Error();
    void Toggle(bool toggled);

    bool IsPressed() const { return zonePressed; }
    bool IsButtonDisabled() const { return isButtonDisabled; }
    float HoldTime() const { return holdTimer; }
    /// Seconds since the last press; -1 before the first.
    float LastPressTime() const { return lastPressTimer; }

    /// Null when the object has none.
    Image* ButtonImage();
    /// An object that has none is given one.
    CanvasGroup& Group();

    /// Without this list, even an empty one, a press makes no sound and does not show.
    std::optional<EventList> ButtonPressedFirstTime;
    std::optional<EventList> ButtonPressed;  ///< Every frame while held.
    std::optional<EventList> ButtonReleased;
    std::optional<PointerEventData> eventData;  ///< Of the last press or release; none when that was by code.

    bool useBuiltinSound = true;
    std::string tapSound = "clickbubble";
    bool useBuiltinAnim = false;    ///< Shrinks under the finger, and has a disabled look.
    bool needDragConflict = false;  ///< A release that ends a drag does not count.
    bool isSelfOnly = false;        ///< Touches on its children do not count.
    bool isClickableForDisabledStat = false;

    bool usePressColor = false;
    Color normalColor, pressedColor;
    Color disabledColor{0.7f, 0.7f, 0.7f, 1};
    Sprite releasedSprite, pressedSprite;
    Sprite enabledSprite, disabledSprite;
    bool useButtonMask = true;  ///< A last child named "ButtonMask" darkens the disabled button.
    Color maskNormalColor{0, 0, 0, 0.01f};
    Color maskDisabledColor{0, 0, 0, 0.33f};

    std::vector<Ref<Image>> masks;   ///< Highlights, which flare with each bounce,
    bool useHighlightMasks = false;  ///< and with this on each release.
    float highlightMaskScale = 1;

    Ref<Image> toggledImage, untoggledImage;
    Ref<Label> toggledText, untoggledText;

    bool needIdlePop = false;  ///< Bounces now and then, to be noticed.
    Ref<RectTransform> idlePopTransform;
    float idlePopInterval = 1;
    float idlePopHeight = 15;
    bool idlePopIgnoreStat = false;  ///< Bounces also while pressed or disabled.

protected:
    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool Counts(const PointerEventData& data) const;
    void Press();
    void EndPress(bool counts);
    void Release(bool counts);
    Image* Overlay() const;
    void ShowEnabled(bool value);
    void KeepLook();
    void UpdateIdlePop();
    void IdlePop();

    Ref<Image> buttonImage;
    Ref<CanvasGroup> canvasGroup;
    bool zonePressed = false;
    bool isButtonDisabled = false;
    float holdTimer = 0;
    float lastPressTimer = -1;
    float idleTimer = 0;
    Vec2 idlePopDefaultPos{0, 0};
    Tween builtinAnim, idlePopTween, errorShake;
};

namespace MyDebug {

void HideButtons(std::span<const Ref<TouchButton>> buttons);
void ShowButtons(std::span<const Ref<TouchButton>> buttons);

}  // namespace MyDebug
