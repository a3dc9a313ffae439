/*
 * Flies fragments without Box2D: an explosion sets them moving and spinning, and `OnFrame` carries
 * that on under their own gravity.
 */
#include "engine/physics/Debris.h"

AUTHORABLE(Debris);

void Debris::Describe(Type<Debris>& type) {
    type.Base<Component>()
        .Field("mass", &Debris::mass)
        .Field("gravity", &Debris::gravity)
        .Field("tumble", &Debris::tumble);
}

void Debris::Place(Vec3 position) {
    Object().SetPosition(position);
    depth = position.z;
    velocity = spin = {0, 0, 0};
}

void Debris::AddExplosionForce(float impulse, Vec3 centre, float radius, float lift) {
    const Vec3 offset = Position() - centre;
    const Vec3 away = offset + Vec3(0, lift, 0);
    const Vec3 direction = away == Vec3(0, 0, 0) ? Vec3(0, 1, 0) : glm::normalize(away);
    // The fade goes by the true distance, without `lift`: at 1 from the centre with a radius of 4,
    // strength is 0.75.
    const float strength = 1 - InverseLerp(0, radius, glm::length(offset));
    velocity += direction * (impulse * strength / mass);
    spin = Vec3{Chance().Range(-tumble, tumble), 0, Chance().Range(-tumble, tumble)} * strength;
}

void Debris::OnFrame() {
    const float seconds = Time::Delta();
    const Vec3 fall(0, -gravity * seconds, 0);
    // Half the fall gives the mean velocity: from rest, 0.1 seconds at gravity 22 moves it 0.11
    // down, at any frame rate.
    const Vec3 move = (velocity + fall / 2.0f) * seconds;
    velocity += fall;
    depth += move.z;
    Object().Translate(move);
    Object().SetLocalRotation(Object().LocalRotation() + spin * seconds);
}
