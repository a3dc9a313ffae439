#include "engine/physics/Body.h"

#include "engine/content/Type.h"
#include "engine/physics/Fixtures.h"
#include "engine/physics/PhysicsWorld.h"

using Fixtures::FromBox2d;
using Fixtures::ToBox2d;

AUTHORABLE(Body);

void Body::Describe(Type<Body>& type) {
    type.Base<Component>().Field("velocity", &Body::velocity).Field("gravityScale", &Body::gravityScale);
}

void Body::OnEnable() {
    b2BodyDef definition;
    definition.type = b2_dynamicBody;
    definition.fixedRotation = true;
    definition.position = ToBox2d(Object().Position());
    simulated = ThePhysics().world.CreateBody(&definition);
    ThePhysics().bodies.push_back(this);
    RebuildColliders();
}

void Body::OnDisable() {
    velocity = {0, 0};
    if (!simulated) return;
    RebuildColliders();
    std::erase(ThePhysics().bodies, this);
    ThePhysics().world.DestroyBody(std::exchange(simulated, nullptr));
}

void Body::RebuildColliders() {
    for (Collider* collider : Object().GetAllInChildren<Collider>()) collider->Rebuild();
}

Vec2 Body::FollowObject() {
    const Vec2 position = Object().Position();
    if (position != FromBox2d(simulated->GetPosition())) simulated->SetTransform(ToBox2d(position), 0);
    return position;
}

Vec2 Body::HalfPull(float seconds) const {
    return FromBox2d(ThePhysics().world.GetGravity()) * (gravityScale * seconds / 2);
}

void Body::BeforeStep(float seconds) {
    FollowObject();
    // Our fixtures weigh nothing, and Box2D takes the mass from them whenever one goes.
    const b2MassData unitMass{1, {0, 0}, 0};
    if (simulated->GetMass() == 0) simulated->SetMassData(&unitMass);
    // Box2D moves a body by its velocity at the step's end, so a jump would lose more height the longer the steps are.
    // Holding half the pull back until afterwards moves it by the mean, which is exact.
    simulated->SetLinearVelocity(ToBox2d(velocity - HalfPull(seconds)));
    simulated->SetGravityScale(gravityScale);
}

void Body::AfterStep(float seconds) {
    const Vec2 half = HalfPull(seconds), stepped = FromBox2d(simulated->GetLinearVelocity());
    const bool metNothing = glm::distance(stepped, velocity + half) < 1e-4f;
    velocity = metNothing ? stepped + half : stepped;
    const Vec2 position = FromBox2d(simulated->GetPosition());
    if (position != Object().Position()) Object().SetPosition(position);
}
