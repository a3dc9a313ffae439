#pragma once

#include "engine/scene/Behaviour.h"

class DestructibleTile;

/// Breaks a standing tile once there is nothing left under it, and throws what the break leaves.
class ExplosiveFalldown : public Behaviour {
public:
    static void Describe(Type<ExplosiveFalldown>& type);

private:
    void OnSpawned() override { timer = 0; }
    void OnLateFrame() override;

    bool IsSupported() const;
    void Fall();

    Ref<Collider> col;
    Ref<DestructibleTile> destructible;
    Vec2 speed{0, 0};
    LayerMask platformLayer;
    float delay = 0.1f;
    float timer = 0;  ///< All the time spent without support: short gaps add up.
};
