#pragma once

#include "engine/scene/Behaviour.h"

/// A fragment that flies, tumbles and falls through everything. Its depth only bends its path: it is not drawn.
class Debris : public Behaviour {
public:
    static void Describe(Type<Debris>& type);

    /// Brings it to rest at a place in the world.
    void Place(Vec3 position);
    Vec3 Position() const { return {Object().Position(), depth}; }

    /// Throws it away from `centre`, as if that lay `lift` lower. The impulse fades to nothing at `radius`; a radius
    /// of 0 has no end.
    void AddExplosionForce(float impulse, Vec3 centre, float radius, float lift);

    Vec3 velocity{0, 0, 0};

private:
    void OnFrame() override;

    float mass = 1;
    float gravity = 22;
    float tumble = 540;  ///< The fastest spin that an explosion gives, in degrees a second.

    float depth = 0;
    Vec3 spin{0, 0, 0};
};
