/*
 * Three behaviours give scene content its sounds. One passes a name on to the SoundManager, one
 * plays a clip straight from its source and shakes the camera, and one sets a source's volume anew
 * in each frame from the hero's distance.
 */
#include "run/audio/SceneSounds.h"

#include "core/state/RuntimeData.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/tween/Shake.h"
#include "run/flow/GameManager.h"
#include "run/flow/RunHero.h"
#include "sound/SoundManager.h"

AUTHORABLE(AudioPlayScript);
AUTHORABLE(AudioPlay);
AUTHORABLE(AudioVolume);

void AudioPlayScript::Describe(Type<AudioPlayScript>& type) {
    // Both operations go by the same name; they differ in whether a pitch is passed.
    type.Required("audioname", &AudioPlayScript::audioname)
        .Operation("Play", &AudioPlayScript::Play)
        .Operation("Play", &AudioPlayScript::PlayAtPitch);
}

void AudioPlayScript::Play() {
    SoundManager::Instance().Play(audioname);
}

void AudioPlayScript::PlayAtPitch(float pitch) {
    SoundManager::Instance().Play(audioname, pitch);
}

void AudioPlay::Describe(Type<AudioPlay>& type) {
    type.Required("sound", &AudioPlay::sound).Operation("Play", &AudioPlay::Play);
}

void AudioPlay::Play() {
    // This bypasses the SoundManager, so the sound setting is checked here. The camera shakes even
    // when sound is off.
    if (RuntimeData::Instance().soundOn) sound->PlayOneShot(sound->Clip());
    ShakePosition(Camera::Main(), 0.3f, {.strength = 0.8f, .vibrato = 50}).Unscaled();
}

void AudioVolume::Describe(Type<AudioVolume>& type) {
    type.Required("audioSource", &AudioVolume::audioSource)
        .Field("minDistance", &AudioVolume::minDistance)
        .Field("maxDistance", &AudioVolume::maxDistance);
}

void AudioVolume::OnFrame() {
    const Ref<RunHero> hero = GameManager::Instance().Player;
    // Without a hero the source keeps its last volume.
    if (!hero) return;
    const float distance = std::abs(hero->Position().x - audioSource->Object().Position().x);
    // With the default limits of 0 and 15, a distance of 6 gives 1 - 0.4 = 0.6, and anything
    // beyond 15 is silent.
    audioSource->SetVolume(distance > maxDistance ? 0 : 1 - InverseLerp(minDistance, maxDistance, distance));
}
