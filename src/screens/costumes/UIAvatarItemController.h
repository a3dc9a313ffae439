#pragma once

#include "screens/costumes/CostumeLook.h"

class TouchButton;

/// A costume piece's tile on the hero screen.
class UIAvatarItemController : public CostumeLook {
public:
    static void Describe(Type<UIAvatarItemController>& type);

    void UpdateView(int id);
    /// A piece that is selected is no longer new.
    void Select(bool isSelected);
    /// Only the tick: the hero screen does the dressing.
    void Wear(bool on);
    void UpdateNewMark();
    void OnTap(Ref<UIAvatarItemController> item);

    int part = 0;

private:
    Ref<Image> glowImage, checkImage;
    Ref<SceneObject> newMark;
    Ref<Image> newMarkImage;
    Ref<TouchButton> button;
    Sprite defaultSprite;
    Color red;
};
