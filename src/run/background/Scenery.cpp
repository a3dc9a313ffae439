#include "run/background/Scenery.h"

#include "engine/animation/ParticleSystem.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Type.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "run/audio/SoundManager.h"
#include "run/camera/SimpleCameraController.h"

AUTHORABLE(Firefly);

void Firefly::Describe(Type<Firefly>& type) {
    type.Required("fireflies", &Firefly::fireflies).Field("count", &Firefly::count).Operation("CheckShowup", &Firefly::CheckShowup);
}

void Firefly::CheckShowup() {
    if (!Object().IsActive()) return;
    for (const Ref<ParticleSystem>& swarm : fireflies) swarm->Stop();
    if (counter == 0) Chance().Pick(fireflies)->Play();
    counter = (counter + 1) % count;
}

AUTHORABLE(TrainMove);

void TrainMove::Describe(Type<TrainMove>& type) {
    type.Required("ps", &TrainMove::ps).Required("sound", &TrainMove::sound).Field("trainLength", &TrainMove::trainLength);
}

void TrainMove::OnFrame() {
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    if (isPassing) {
        if (camera.IsOffScreenLeft(Object().Position().x + trainLength)) FallSilent();
    } else if (!camera.IsOffScreen(Object().Position())) {
        isPassing = true;
        sound->Rewind();
        SoundManager::Instance().PlaySound(*sound);
        ps->Play();
    }
}

void TrainMove::FallSilent() {
    isPassing = false;
    if (SoundManager* sounds = SoundManager::Existing()) sounds->StopSound(*sound);
    ps->Stop();
}

AUTHORABLE(RandSprite);

void RandSprite::Describe(Type<RandSprite>& type) {
    type.Required("spriteRenderer", &RandSprite::spriteRenderer).Required("spriteLibrary", &RandSprite::spriteLibrary);
}

void RandSprite::OnEnable() { spriteRenderer->sprite = Chance().Pick(spriteLibrary); }
