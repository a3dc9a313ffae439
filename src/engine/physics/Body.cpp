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

void Body::BeforeStep() {
    FollowObject();
    // Our fixtures weigh nothing, and Box2D takes the mass from them whenever one goes.
    const b2MassData unitMass{1, {0, 0}, 0};
    if (simulated->GetMass() == 0) simulated->SetMassData(&unitMass);
    simulated->SetLinearVelocity(ToBox2d(velocity));
    simulated->SetGravityScale(gravityScale);
}

void Body::AfterStep() {
    velocity = FromBox2d(simulated->GetLinearVelocity());
    const Vec2 position = FromBox2d(simulated->GetPosition());
    if (position != Object().Position()) Object().SetPosition(position);
}
