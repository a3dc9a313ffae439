#pragma once

#include "core/base/Singleton.h"

/// A stretch of the level that takes a set time, however fast the hero crosses it.
struct FakeTimeStretch {
    /// The share of `duration` that the way from the last call's x to this one is worth. A stretch of no length or
    /// less cannot measure that, and gives the frame's time.
    float AdvanceTo(float x);

    float start = 0;
    float end = 0;
    float duration = 0;
    float last = start;
};

/// A clock that runs on the hero's progress. The level enables it for a chunk with a fake time, which starts a stretch.
class FakeTime : public Singleton<FakeTime> {
public:
    /// The time that the hero's progress since the last call stands for; while disabled, the frame's time.
    float GetDeltaTime();

private:
    void OnEnable() override;

    FakeTimeStretch stretch;
};
