#pragma once

#include "engine/scene/Behaviour.h"

/// Covers a change of scene.
class UILoading : public Behaviour {
public:
    bool paused = false;  ///< Holds the bar, and the next scene with it.
};
