#pragma once

#include <algorithm>

/// Takes `seconds` off a timer that runs. True in the step in which it runs out.
inline bool CountDown(float& timer, float seconds) {
    if (timer <= 0) return false;
    timer -= std::min(timer, seconds);
    return timer <= 0;
}
