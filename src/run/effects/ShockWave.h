#pragma once

#include "engine/scene/Behaviour.h"

/// Ripples the screen from its position whenever it is enabled.
class ShockWave : public Behaviour {
public:
    static void Describe(Type<ShockWave>& type);

private:
    void OnEnable() override;

    float scale = 1;
    float time = 0.3f;
};

/// Marks an effect that something else ends. It does nothing itself.
class DestroyTimed : public Behaviour {};
