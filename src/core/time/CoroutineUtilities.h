#pragma once

#include "engine/time/Routine.h"

namespace CoroutineUtilities {

/// What a routine awaits to sit out some seconds of real time, through pauses and slow motion.
inline Wait WaitForRealTime(float delay) {
    return Wait::RealSeconds(delay);
}

}  // namespace CoroutineUtilities
