#pragma once

#include "engine/scene/Behaviour.h"

class CanvasGroup;
class Toggle;
class UILoading;

/// Lets a held loading panel go on, once the player has ticked the box beside it.
class StartButton : public Behaviour {
public:
    static void Describe(Type<StartButton>& type);

    /// Without the tick, it shows a reminder for a moment.
    void Check();

private:
    void Remind();

    Ref<UILoading> loading;
    Ref<Toggle> toggle;
    Ref<CanvasGroup> msg;
    Sequence msgTween;
};
