#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// How a toast moves. Styles 2 to 4 run in game time, the others in real time.
enum class EMsgStyle {
    Style1,  ///< Stands, then drifts up and fades.
    Style2,  ///< Slams down in gold just above its parent, and fades.
    Style3,  ///< Slams down in gold where it is, then rises and fades.
    Style4,  ///< Grows out of nothing, and fades.
    Style5,  ///< Stands just below its parent until it is despawned.
    Style6,  ///< Fades in and out.
    Style7,  ///< Flashes three times.
    Style8,  ///< Flies into the player bar's level.
    Style9,  ///< Flies into the player bar's stamina.
};

/// A short floating text; "ui/toasts/Toasts.h" makes them. All but `Style5` go back to their pool when they are over.
class UIMsgText : public Behaviour {
public:
    static void Describe(Type<UIMsgText>& type);

    virtual void Show();
    /// For a caller that keeps the toast: a `Style6` one then stays out of the pool until its `Despawn`.
    UIMsgText& Hold();
    /// Doing so twice is harmless.
    void Despawn();
    /// Takes it away early, unless it is held.
    void Dismiss();
    /// Flashes the text, then despawns.
    void FlashFadeout();

    Ref<RectTransform> rectTransform;
    Ref<Label> msgText;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> bgImage;  ///< With one, the toast is sized to its text.
    EMsgStyle style = EMsgStyle::Style1;
    float time = 1;  ///< When it starts to fade.

private:
    void OnCreate() override;

    Sequence PlayStyle();
    Sequence Drift();
    Sequence SlamAboveParent();
    Sequence SlamAndRise();
    Sequence Grow();
    Sequence FadeInAndOut();
    Sequence Blink();
    Sequence FlyInto(const Image& icon, std::function<void()> arrive);
    Sequence Slam();
    Sequence SlamInGold();
    void End();

    Color authoredColor;
    Tween tween;
    bool isDespawned = false;
    bool isHeld = false;
};
