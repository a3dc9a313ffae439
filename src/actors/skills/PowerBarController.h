#pragma once

#include "engine/render/Sprite.h"
#include "ui/widgets/SkillBar.h"

class Animator;
class Image;
class RectTransform;
class TouchButton;

/// The skill bar and its button. It shows once the first power arrives, and a lock hides it for the rest of the scene.
class PowerBarController : public SkillBar {
public:
    static void Describe(Type<PowerBarController>& type);

    void OnTap();
    /// Lets the trailing fill catch up.
    void FillDelay();

private:
    void OnStart() override;
    void OnFrame() override;

    void HideForGood();
    void ShowCharge(float share);
    void Pulse();
    void OnPowerFull();
    void OnSkillStartUse();

    Ref<Image> fillImage;
    Ref<Image> fillImage2;  ///< The trailing fill.
    Ref<Animator> fillAnim;
    Ref<Image> icon;
    std::vector<Sprite> heroIcons;  ///< By hero id, from 1.
    float fillSpeed = 20;
    bool skillLocked = false;
    float filldelay = 0;  ///< The last share of power that it reacted to.
    Tween tween;
};
