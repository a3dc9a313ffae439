#pragma once

#include "engine/widgets/CanvasGroup.h"

/// Fades a group in quickly and out slowly, in game time.
class AutoHideUI : public Behaviour {
public:
    static void Describe(Type<AutoHideUI>& type);

    void Show();
    void Hide();

private:
    Ref<CanvasGroup> canvasGroup;
    float showtime = 0.1f;
    float hidetime = 1;
    Tween tween;
};
