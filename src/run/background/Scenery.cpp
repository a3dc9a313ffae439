/*
 * Small behaviours that bring a background to life: firefly swarms, a passing train, random
 * sprites and particles that ignore slow motion. They work independently of each other, but the
 * random picks all draw on the animations' generator.
 */
#include "run/background/Scenery.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "run/camera/SimpleCameraController.h"
#include "sound/SoundManager.h"

namespace {

/// Scenery leaves the game's own chance alone, so that a seed lays the same level in front of any background.
Random& SceneryChance() {
    return TheAnimations().random;
}

}  // namespace

AUTHORABLE(Firefly);

void Firefly::Describe(Type<Firefly>& type) {
    type.Required("fireflies", &Firefly::fireflies)
        .Field("count", &Firefly::count)
        .Operation("CheckShowup", &Firefly::CheckShowup);
}

void Firefly::CheckShowup() {
    // Calls made while the object is inactive do not count.
    if (!Object().IsActive()) return;
    for (const Ref<ParticleSystem>& swarm : fireflies) swarm->Stop();
    // The counter starts at 0, so the first call lights a swarm; with a count of 6 the next are
    // the 7th and the 13th. The calls between leave all swarms stopped. The count must not be 0,
    // as the counter is its remainder.
    if (counter == 0) SceneryChance().Pick(fireflies)->Play();
    counter = (counter + 1) % count;
}

AUTHORABLE(TrainMove);

void TrainMove::Describe(Type<TrainMove>& type) {
    type.Required("ps", &TrainMove::ps)
        .Required("sound", &TrainMove::sound)
        .Field("trainLength", &TrainMove::trainLength);
}

void TrainMove::OnFrame() {
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    if (isPassing) {
        // The position is the nose and the train trails to the right of it, so the pass ends only
        // when the tail has left the screen on the left.
        if (camera.IsOffScreenLeft(Object().Position().x + trainLength)) FallSilent();
    } else if (!camera.IsOffScreen(Object().Position())) {
        // The flag lets the sound and the smoke start once per pass rather than in every frame.
        isPassing = true;
        sound->Rewind();
        SoundManager::Instance().PlaySound(*sound);
        ps->Play();
    }
}

void TrainMove::FallSilent() {
    isPassing = false;
    // Disabling also leads here, possibly when the SoundManager is already gone, so it is used
    // only if it exists.
    if (SoundManager* sounds = SoundManager::Existing()) sounds->StopSound(*sound);
    ps->Stop();
}

AUTHORABLE(RandSprite);

void RandSprite::Describe(Type<RandSprite>& type) {
    type.Required("spriteRenderer", &RandSprite::spriteRenderer).Required("spriteLibrary", &RandSprite::spriteLibrary);
}

void RandSprite::OnEnable() {
    spriteRenderer->sprite = SceneryChance().Pick(spriteLibrary);
}

AUTHORABLE(ParticleSystemUnscaledTime);

void ParticleSystemUnscaledTime::Describe(Type<ParticleSystemUnscaledTime>& type) {
    type.Required("ps", &ParticleSystemUnscaledTime::ps);
}

void ParticleSystemUnscaledTime::OnFrame() {
    // Stepping by the unscaled frame time keeps the particles moving when scaled time slows or
    // stops.
    ps->Simulate(Time::UnscaledDelta());
}
