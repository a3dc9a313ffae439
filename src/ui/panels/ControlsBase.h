#pragma once

#include "engine/content/Type.h"
#include "engine/scene/Ref.h"

class Image;
class SceneObject;
class TouchButton;

/// The two halves of the screen that fly and dash, the buttons drawn over them, the boost dash and the pause button.
/// The scene's `UIManager` holds them, and content names their fields there; what they do to the hero is the run's.
class ControlsBase {
public:
    static void Describe(Type<ControlsBase>& type);

    virtual ~ControlsBase() = default;

    /// Whether the left side dashes and the right side flies.
    virtual bool IsSwitching() const = 0;
    /// The unseen halves of the screen.
    virtual TouchButton& GetJetpackButton() const = 0;
    virtual TouchButton& GetDashButton() const = 0;
    /// The buttons that are drawn on them.
    virtual TouchButton& GetJetpackButtonUI() const = 0;
    virtual TouchButton& GetDashButtonUI() const = 0;
    virtual Image& GetDashButtonMask() const = 0;

    virtual bool IsJetpackPressed() const = 0;
    virtual float GetJetpackHoldTime() const = 0;
    virtual float GetDashHoldTime() const = 0;
    /// Real seconds since the press; -1 before the first.
    virtual float GetJetpackLastPressTime() const = 0;
    virtual float GetDashLastPressTime() const = 0;

    virtual void OnLeftPress() = 0;
    virtual void OnLeftRelease() = 0;
    virtual void OnRightPress() = 0;
    virtual void OnRightRelease() = 0;
    virtual void OnJetpackPress() = 0;
    virtual void OnJetpackRelease() = 0;
    virtual void OnDashPress() = 0;
    virtual void OnDashRelease() = 0;
    virtual void OnBoostDash() = 0;

    virtual void EnableTapLeft(bool value) = 0;
    virtual void EnableTapRight(bool value) = 0;
    /// The coin counter takes the pause button's place while that is hidden.
    virtual void SetPauseBtn(bool show) = 0;
    virtual void CheckDashButtonMask() = 0;
    virtual void CheckSkillButtonMask() = 0;

    /// The hero's messages that the dash button follows.
    virtual void OnDashStart() = 0;
    virtual void OnPowerupGet() = 0;
    virtual void OnPowerupEnd() = 0;
    /// The cool-downs, once a rendered frame.
    virtual void OnFrame() = 0;

    Ref<SceneObject> taps;  ///< Holds both halves; a scene without it has no controls.
    Ref<TouchButton> tapLeft, tapRight;
    Ref<Image> tapLeftImage, tapRightImage;
    Ref<TouchButton> leftBtn, rightBtn;
    Ref<Image> leftBtnMask, rightBtnMask;
    Ref<TouchButton> skillBtn;  ///< The boost dash. The hero's skill has its button on the power bar.
    Ref<Image> skillBtnMask;
    Ref<TouchButton> pauseBtn;
    float skillCDTimer = 0;
};
