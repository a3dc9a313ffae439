#pragma once

#include "engine/scene/Behaviour.h"

class Animator;

/// Enables an animator a little after the scene starts, so that neighbours do not move in step.
class AutoEnabler : public Behaviour {
public:
    static void Describe(Type<AutoEnabler>& type);

private:
    void OnStart() override;
    void Do();

    Ref<Animator> target;
    float delay = 0;  ///< 0 draws one from the range below.
    float randDelayMin = 0;
    float randDelayMax = 0;
};
