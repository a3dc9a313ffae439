#pragma once

#include "engine/content/Type.h"
#include "engine/scene/Ref.h"

class Image;
class SceneObject;
class TouchButton;

/// The two halves of the screen that fly and dash, the buttons drawn over them, the boost dash and the pause button.
/// The scene's `UIManager` holds one, and content names its fields there.
class RunControls {
public:
    static void Describe(Type<RunControls>& type);

    /// Whether the left side dashes and the right side flies.
    bool IsSwitching() const;
    /// The unseen halves of the screen.
    TouchButton& GetJetpackButton() const;
    TouchButton& GetDashButton() const;
    /// The buttons that are drawn on them.
    TouchButton& GetJetpackButtonUI() const;
    TouchButton& GetDashButtonUI() const;
    Image& GetDashButtonMask() const;

    bool IsJetpackPressed() const;
    float GetJetpackHoldTime() const;
    float GetDashHoldTime() const;
    /// Real seconds since the press; -1 before the first.
    float GetJetpackLastPressTime() const;
    float GetDashLastPressTime() const;

    void OnLeftPress();
    void OnLeftRelease();
    void OnRightPress();
    void OnRightRelease();
    void OnJetpackPress();
    void OnJetpackRelease();
    void OnDashPress();
    void OnDashRelease() {}
    void OnBoostDash();

    void EnableTapLeft(bool value);
    void EnableTapRight(bool value);
    /// The coin counter takes the pause button's place while that is hidden.
    void SetPauseBtn(bool show);
    void CheckDashButtonMask();
    void CheckSkillButtonMask();

    /// The hero's messages that the dash button follows.
    void OnDashStart();
    void OnPowerupGet();
    void OnPowerupEnd();
    /// The cool-downs, once a rendered frame.
    void OnFrame();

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
