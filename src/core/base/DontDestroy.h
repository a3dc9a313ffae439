#pragma once

#include "engine/scene/Behaviour.h"

/// Keeps its object across scene loads.
class DontDestroy : public Behaviour {
    void OnStart() override;
};
