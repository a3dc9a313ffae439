#pragma once

#include "core/base/Singleton.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class Animator;

/// The combo counter, with the time left and the score multiplier. It ignores a new combo while it flashes the last
/// one out.
class UIComboManager : public Singleton<UIComboManager> {
public:
    static void Describe(Type<UIComboManager>& type);

    void AddCombo(int add);
    /// Shows the time left, which is full during a power-up.
    void UpdateComboMask(bool isPowerup);
    void ResetCombo();
    void ShowMulti();
    void HideMulti();

    Ref<CanvasGroup> group;
    Ref<Label> hitText;
    Ref<Label> hitShadowText;  ///< The count before, for the change animation.
    Ref<Animator> animator;
    Ref<Label> suffixText;
    Ref<Image> fillImage;
    Ref<Label> multiText;
    Color color;      ///< Of the end flash, and of a new multiplier.
    Curve curveFade;  ///< One pulse of the end flash.

    // Parts of the look that the counter never changes.
    Ref<RectTransform> comboTransform;
    Ref<Image> fillBG;
    Color bgcolor;
    Curve curveRemark;

private:
    static constexpr int plainRate = 100;

    Tween tweenShowup, multiShowup;  ///< Always empty: nothing waits for an entrance.
    Tween tweenFade, multiFade;
    int currScoreRate = plainRate;
};

/// Marks the multiplier's label.
class UIComboMultiplier : public Behaviour {};
