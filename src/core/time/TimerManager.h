#pragma once

#include "core/base/Singleton.h"

/// Sends "TimerTick" for every whole second of a run, in game time.
class TimerManager : public Singleton<TimerManager> {
public:
    /// Starts again from 0.
    void TimerStart();
    void TimerStop() { isRunning = false; }

private:
    void OnFrame() override;

    float timer = 0;
    bool isRunning = false;
};
