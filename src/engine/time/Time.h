#pragma once

#include "engine/app/Application.h"

/// Turns real seconds into game time and fixed steps. Game code reads it through `Time`.
class FrameClock : public Service {
public:
    /// A stalled frame counts as no longer than this.
    static constexpr float longestFrame = 0.1f;
    static constexpr float shortestStep = 0.0005f;
    /// When a frame would need more steps, it takes longer ones: no game time is lost.
    static constexpr int mostSteps = 16;

    void BeginFrame(float seconds);
    /// Comes after the input, so that a press which stops time stops this very frame.
    void AdvanceGameTime();
    /// Whether another step is due. While it is, `delta` is its length.
    bool TakeFixedStep();

    float scale = 1;
    float fixedStep = 0.02f;

    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    int frameCount = 0;
    float unstepped = 0;  ///< Game time that the fixed steps lag behind.

private:
    float frameDelta = 0;
    float step = 0.02f;  ///< The length of this frame's fixed steps.
};

namespace Time {

/// The game time that this frame covers; inside a fixed step, that step's.
inline float Delta() {
    return App().Use<FrameClock>().delta;
}
inline float UnscaledDelta() {
    return App().Use<FrameClock>().unscaledDelta;
}
/// Seconds since the application began.
inline float Now() {
    return static_cast<float>(App().Use<FrameClock>().now);
}
inline int FrameCount() {
    return App().Use<FrameClock>().frameCount;
}

/// At 0 the frame hooks still run, and fixed steps do not.
inline float Scale() {
    return App().Use<FrameClock>().scale;
}
inline void SetScale(float scale) {
    App().Use<FrameClock>().scale = std::max(scale, 0.0f);
}

/// The step that was asked for, in game time. Any value is safe, 0 too; move things by `Delta`.
inline float FixedStep() {
    return App().Use<FrameClock>().fixedStep;
}
inline void SetFixedStep(float seconds) {
    App().Use<FrameClock>().fixedStep = seconds;
}

}  // namespace Time
