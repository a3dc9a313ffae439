/*
 * Takes its sound from SoundManager as it is spawned, and returns itself to the pool once its
 * source falls silent. A loop does not fall silent by itself, so it lasts until
 * SoundManager::Stop.
 */
#include "sound/SpawnSound.h"

#include "core/configs/SoundConfig.h"
#include "engine/pool/Pool.h"
#include "sound/SoundManager.h"

AUTHORABLE(SpawnSound);

void SpawnSound::Describe(Type<SpawnSound>& type) {
    type.Required("audioSource", &SpawnSound::audioSource);
}

void SpawnSound::OnSpawned() {
    const SoundManager& sounds = SoundManager::Instance();
    // Needs a current sound, which SoundManager::Play sets before it spawns.
    const SoundData& sound = *sounds.CurrSoundData();
    needCheckDespawn = true;
    audioSource->SetClip(sound.clip);
    audioSource->SetPitch(sounds.CurrSoundPitch());
    audioSource->SetVolume(sound.Volume());
    audioSource->SetLoop(sound.loop);
    audioSource->Play();
}

void SpawnSound::OnFrame() {
    if (needCheckDespawn && !audioSource->IsPlaying()) Despawn(Object());
}
