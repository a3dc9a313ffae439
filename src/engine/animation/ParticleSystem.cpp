/*
 * Times the emission of particles and leaves moving and drawing them to `cloud`. `Begin` sets the
 * clock to minus the delay; each `Advance`, from `Animate` or `Simulate`, moves the cloud first,
 * then the clock, and hands what is due to `Emit`. The cloud is moved even when emission has
 * stopped.
 */
#include "engine/animation/ParticleSystem.h"

AUTHORABLE(ParticleSystem);

namespace {

constexpr float prewarmStep = 0.1f;

}  // namespace

void ParticleSystem::Describe(Type<ParticleSystem>& type) {
    type.Base<Renderer>()
        .Base<ParticleRecipe>()
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("delay", &ParticleSystem::delay)
        .Field("prewarm", &ParticleSystem::prewarm)
        .Field("worldSpace", &ParticleSystem::worldSpace)
        .Field("additive", &ParticleSystem::additive)
        .Field("unscaledTime", &ParticleSystem::unscaledTime)
        .Operation("Play", &ParticleSystem::Play)
        .Operation("Stop", &ParticleSystem::Stop)
        .Operation("Clear", &ParticleSystem::Clear);
}

void ParticleSystem::Loaded(const Node& fields) const {
    if (sprites.empty() || colors.empty()) fields.Fail("particles need a sprite and a colour");
    if (life.min <= 0 || life.max <= 0) fields.Fail("particles need a life above 0");
}

void ParticleSystem::Play() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->Begin();
}

void ParticleSystem::Stop() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->isEmitting = false;
}

void ParticleSystem::Clear() {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) system->cloud.Clear();
}

void ParticleSystem::Simulate(float seconds) {
    for (ParticleSystem* system : Object().GetAllInChildren<ParticleSystem>()) {
        // No method clears this again, so one call takes the system off the frame clock for good.
        system->isDrivenByHand = true;
        system->Advance(seconds);
    }
}

void ParticleSystem::OnEnable() {
    PortableRenderer::OnEnable();
    TheAnimations().effects.Add(*this);
    if (playOnAwake) Begin();
}

void ParticleSystem::OnDisable() {
    PortableRenderer::OnDisable();
    TheAnimations().effects.Remove(*this);
    isEmitting = false;
    cloud.Clear();
}

void ParticleSystem::Animate(float seconds) {
    if (!isDrivenByHand) Advance(seconds);
}

void ParticleSystem::DrawWith(DrawList& list, const Paint& paint) {
    Paint own = paint;
    own.additive |= additive;
    // `Emit` has already placed world-space particles in the world, so the object's transform must
    // not be applied to them again.
    cloud.Draw(*this, list, worldSpace ? Affine() : Object().ToWorld(), own);
}

void ParticleSystem::Begin() {
    if (isEmitting || !IsLive()) return;
    isEmitting = isBurstDue = true;
    time = -delay;
    owed = 0;
    lastPosition.reset();
    // The steps run on the clock set above, so a delay eats into them. A prewarm of 0.25 takes 3
    // steps, or 0.3 seconds.
    for (int step = CeilToInt(prewarm / prewarmStep); step > 0; --step) Advance(prewarmStep);
}

void ParticleSystem::Advance(float seconds) {
    cloud.Advance(*this, seconds);
    if (!isEmitting) return;
    time += seconds;
    if (time < 0) return;
    if (std::exchange(isBurstDue, false)) Emit(burst);
    EmitOverTime(seconds);
    if (time < duration) return;
    isEmitting = isBurstDue = loop;
    time = Repeat(time, duration);
}

void ParticleSystem::EmitOverTime(float seconds) {
    const Vec2 position = Object().Position();
    // The first call after `Begin` has no last position and counts no travel, so a move during the
    // delay emits nothing.
    const Vec2 travel = position - std::exchange(lastPosition, position).value_or(position);
    owed += rate * seconds + ratePerUnit * glm::length(travel);
    const int count = FloorToInt(owed);
    // Carries the fraction over: 2.6 owed emits 2 and leaves 0.6. What `maxParticles` cuts off
    // below is taken off here too, so it is dropped and not made up later.
    owed -= static_cast<float>(count);
    Emit(std::min(count, maxParticles), travel);
}

void ParticleSystem::Emit(int count, Vec2 travel) {
    Affine emitter = worldSpace ? Object().ToWorld() : Affine();
    for (int i = 0; i < count; ++i) {
        cloud.Emit(*this, emitter, TheAnimations().random);
        // Steps back along the way: 4 particles over a travel of 2 start 0, 0.5, 1 and 1.5 behind
        // the object. A count of 0 never gets to this division.
        if (worldSpace) emitter.origin -= travel / static_cast<float>(count);
    }
}
