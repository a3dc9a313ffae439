#pragma once

#include "engine/content/Template.h"
#include "engine/scene/Behaviour.h"

class Body;
class PlayerController;

/// A flying oil drum, or the hero's bomb. It explodes on the first thing that it meets, and sets off its like.
class ExplosiveController : public Behaviour {
public:
    static void Describe(Type<ExplosiveController>& type);
    void Loaded(const Node& node) const;

    /// Only once per flight.
    void Explode();

    Ref<Body> rb;

private:
    void OnSpawned() override;
    void OnFixedStep() override;
    void OnTriggerEnter(Collider& other) override;

    Vec2 LaunchVelocity(const PlayerController& hero) const;
    void Blast(Collider& hit, float delay);
    void BlastMissile(SceneObject& missile);

    /// Launch velocities: dashed in flight, dashed on foot, touched in flight, (spare), and anything else.
    std::vector<Vec2> forces;
    Template explosionFX;
    Vec2 offset{1, 0};  ///< Of the explosion's centre.
    float radius = 3;
    LayerMask layer;
    float bulletBumpSpeed = 60;
    float powerupSpeedMultiplier = 1;
    bool needFlashOnSpawn = true;
    bool checkTNTRange = false;
    bool isDone = false;
};
