#include "engine/physics/PhysicsWorld.h"

#include <box2d/b2_body.h>

#include "engine/time/Time.h"

namespace {

constexpr float earthGravity = 9.81f;
constexpr int velocityIterations = 4;
constexpr int positionIterations = 3;
/// Less time than this is not worth a step.
constexpr float shortestAdvance = 0.0001f;

}  // namespace

PhysicsWorld::PhysicsWorld() : world({0, -earthGravity}) {
    const b2BodyDef fixed;
    scenery = world.CreateBody(&fixed);
    world.SetContactFilter(&layers);
    world.SetContactListener(&seams);
    world.SetAllowSleeping(false);
    // It would scale the last step's impulses by the ratio of two uneven steps, and nothing here is stacked.
    world.SetWarmStarting(false);
}

const b2World& PhysicsWorld::Current() {
    for (Collider* collider : stale) collider->Sync();
    stale.clear();
    return world;
}

void PhysicsWorld::OnFixedStep() {
    ahead -= Time::Delta();
    if (ahead < -shortestAdvance) Advance(-ahead);
    contacts.Deliver(Contacts::Stays::Report);
}

void PhysicsWorld::OnFixedStepsDone() {
    const float behind = App().Use<FrameClock>().unstepped - ahead;
    if (Time::Delta() == 0 || behind < shortestAdvance) return;
    Advance(behind);
    contacts.Deliver(Contacts::Stays::Skip);
}

void PhysicsWorld::Advance(float seconds) {
    ahead += seconds;
    if (bodies.empty()) return;
    Current();
    for (Body* body : bodies) body->BeforeStep(seconds);
    world.Step(seconds, velocityIterations, positionIterations);
    for (Body* body : bodies) body->AfterStep(seconds);
    contacts.Gather(world);
}
