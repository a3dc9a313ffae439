#pragma once

#include "engine/scene/Behaviour.h"
#include "run/level/ETileEvent.h"

/// What the level knows of the hazards that it keeps a list of, its lasers, robots and missiles: they hear its tile
/// events.
class LevelHazard : public Behaviour {
public:
    virtual void OnTileEvent(ETileEvent eventType) = 0;
};
