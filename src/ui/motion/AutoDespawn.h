#pragma once

#include "engine/scene/Behaviour.h"

/// Sends its object back to its pool after some game time.
class AutoDespawn : public Behaviour {
public:
    static void Describe(Type<AutoDespawn>& type);

    void Despawn();

    float despawnTime = 1;  ///< 0 or less is never.

private:
    void OnSpawned() override { timer = 0; }
    void OnFrame() override;

    float timer = 0;
};
