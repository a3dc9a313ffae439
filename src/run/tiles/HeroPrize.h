#pragma once

#include "engine/scene/Behaviour.h"

class RunHero;

/// What the level and its tiles know of a prize that the hero catches: the power-up star.
class HeroPrize : public Behaviour {
public:
    /// Collects it, once.
    virtual void HitPlayer(RunHero& player) = 0;
};
