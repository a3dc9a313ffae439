#include "engine/time/Time.h"

void FrameClock::BeginFrame(float seconds) {
    ++frameCount;
    unscaledDelta = std::clamp(seconds, 0.0f, longestFrame);
    delta = unscaledDelta * scale;
}

void FrameClock::AdvanceGameTime() {
    delta = frameDelta = unscaledDelta * scale;
    if (delta == 0) return;
    now += delta;
    unstepped += delta;
    step = std::max({fixedStep, shortestStep, unstepped / mostSteps});
}

bool FrameClock::TakeFixedStep() {
    // Without some slack, rounding would give a frame of five steps four and the next one six.
    constexpr float slack = 0.999f;
    const bool due = frameDelta > 0 && unstepped >= step * slack;
    if (due) unstepped -= step;
    delta = due ? step : frameDelta;
    return due;
}
