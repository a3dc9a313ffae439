#pragma once

#include "engine/scene/Behaviour.h"

/// Lets a scene's screens rest. Once no input has come for a moment and nothing has played but tweens that loop for
/// ever, animations and behaviours of their own, the screen only breathes: the window then shows `rate` frames a
/// second, until the next input or tween. Time still follows the clock, so nothing lasts longer or jumps.
class Breathing : public Behaviour {
public:
    static void Describe(Type<Breathing>& type);

    /// How long the screen must stay still before it rests.
    static constexpr float settle = 1;

    int rate = 30;

    /// What the window may show while the screen only breathes, in frames a second; 0 while it does not.
    static int RestingFrameRate();

private:
    void OnLateFrame() override;
    void OnDisable() override;

    float still = 0;
};
