#pragma once

#include "engine/scene/SceneObject.h"

class b2Body;

/// Moves its object by a velocity, under gravity, and stops it at solids. It never turns and never sleeps. Game code
/// may also move the object at any time. Deactivating it brings it to rest.
class Body : public Component {
public:
    static void Describe(Type<Body>& type);

    Vec2 Velocity() const { return velocity; }
    void SetVelocity(Vec2 value) { velocity = value; }
    void SetGravityScale(float value) { gravityScale = value; }

private:
    friend class Collider;
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void RebuildColliders();

    /// Takes over any move that was made from outside, and gives the position.
    Vec2 FollowObject();
    void BeforeStep(float seconds);
    void AfterStep(float seconds);
    /// Half of what gravity adds to the velocity in this time.
    Vec2 HalfPull(float seconds) const;

    Vec2 velocity{0, 0};
    float gravityScale = 1;
    b2Body* simulated = nullptr;
};
