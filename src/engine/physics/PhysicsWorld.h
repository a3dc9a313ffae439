#pragma once

#include <vector>

#include <box2d/b2_world.h>

#include "engine/app/Application.h"
#include "engine/physics/Body.h"
#include "engine/physics/Contacts.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/physics/SeamFilter.h"

/// Runs Box2D for the bodies and colliders. Only the physics folder includes this.
///
/// After a frame's fixed steps it takes the part of the next one that the frame has already covered. So a body is
/// always drawn where it is at that very time, and what is drawn is also what the game's probes see.
class PhysicsWorld : public Service {
public:
    PhysicsWorld();

    /// The world, with every collider where its object is now.
    const b2World& Current();

    b2World world;
    /// Carries every collider without a body: a step visits each of Box2D's bodies, but no resting fixture.
    b2Body* scenery;
    std::vector<Body*> bodies;
    std::vector<Collider*> stale;
    Contacts contacts;

private:
    void OnFixedStep() override;
    void OnFixedStepsDone() override;
    void Advance(float seconds);

    LayerMatrix layers;
    SeamFilter seams;
    float ahead = 0;  ///< How much of the coming fixed steps has been taken.
};

inline PhysicsWorld& ThePhysics() {
    return App().Use<PhysicsWorld>();
}
