#pragma once

#include "engine/scene/Behaviour.h"

/// A missile's warning that waits for the level's word, which is a "ShootEvent".
class MissileWarning : public Behaviour {
public:
    /// Launches the missile now, and goes back to its pool.
    virtual void Shoot() = 0;
};
