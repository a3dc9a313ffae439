#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

class CanvasGroup;
class Image;
class RectTransform;

/// A row of hearts, one for each of the hero's hit points. They stay hidden until `ShowUp`.
class HPManager : public Behaviour {
public:
    static void Describe(Type<HPManager>& type);

    /// Makes the hero's hearts full, and too small to see.
    void ShowUpPre();
    /// Pops them in one after another, also while the game is paused.
    void ShowUp();
    /// Empties the `damage` hearts that follow the `currhp` that are left, and shakes the row.
    void OnPlayerHurt(int damage, int currhp);

private:
    void OnEnable() override { ShowUpPre(); }
    /// The hearts that have a transform and an image each.
    int HeartCount() const;

    std::vector<Ref<CanvasGroup>> hearts;
    std::vector<Ref<Image>> heartImages;
    std::vector<Ref<RectTransform>> heartTransforms;
    Ref<RectTransform> rectTransform;
    Curve curve;
    float showupInterval = 0.2f;
    float showupDuration = 0.2f;
    Sprite heartFullSprite, heartEmptySprite;
};
