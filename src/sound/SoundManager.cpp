/*
 * Looks sounds up by id and plays them in one of three ways. Plain effects share one source as
 * one-shots; loops and changes of pitch get a pooled object, whose SpawnSound reads the current
 * sound and pitch from here. Sources of the scene are kept in a list, so that SetSound can silence
 * and restart them. Music is only prepared here, and its caller starts it.
 */
#include "sound/SoundManager.h"

#include "core/configs/SoundConfig.h"
#include "core/rules/Build.h"
#include "core/rules/Constants.h"
#include "core/state/RuntimeData.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/Content.h"
#include "engine/pool/Pool.h"

AUTHORABLE(SoundManager);

void SoundManager::OnFirstCreate() {
    soundConfig = TheContent().Asset<SoundConfig>("configs/sounds.yaml");
    soundTemplate = Template::Named("PooledSound");
    soundPlayer = Object().Add<AudioSource>();
}

void SoundManager::BuildSoundDict() {
    soundDict.emplace();
    for (const SoundData& sound : soundConfig->sounds) {
        // The first entry with an id wins, and a later one is logged with its index. Entries
        // without a clip are left out, so they count as unknown. The pointers lead into the
        // config's own list, which must not change afterwards.
        if (sound.clip && !soundDict->emplace(sound.Id(), &sound).second)
            Log::Error("duplicated sound data: {}, {}", sound.Id(), &sound - soundConfig->sounds.data());
    }
}

const SoundData* SoundManager::GetSoundData(std::string_view soundName) {
    if (!soundDict) BuildSoundDict();
    const auto found = soundDict->find(soundName);
    return found == soundDict->end() ? nullptr : found->second;
}

const SoundData* SoundManager::Audible(std::string_view soundName) {
    if (!RuntimeData::Instance().soundOn) return nullptr;
    const SoundData* sound = GetSoundData(soundName);
    if (!sound) Log::Error("sound data not found: {}", soundName);
    return sound;
}

void SoundManager::Play(std::string_view soundName) {
    const SoundData* sound = Audible(soundName);
    if (!sound) return;
    // A shared source cannot loop or shift pitch for one sound alone, so only sounds that need
    // neither go this way.
    if (!sound->loop && sound->pitch == 0) return soundPlayer->PlayOneShot(sound->clip, sound->Volume());
    Play(soundName, 0, true);
}

SceneObject* SoundManager::Play(std::string_view soundName, float pitch, bool useConfigPitch) {
    const SoundData* sound = Audible(soundName);
    if (!sound) return nullptr;
    // Both must be set before the spawn, since SpawnSound::OnSpawned reads them.
    currSoundData = sound;
    currSoundPitch = useConfigPitch ? sound->Pitch() : pitch;
    return &Pool::Named("Sounds").Spawn(soundTemplate);
}

void SoundManager::Stop(SceneObject& sound) {
    Despawn(sound);
}

void SoundManager::PlaySound(AudioSource& audioSource) {
    std::erase(audioList, nullptr);
    if (std::ranges::find(audioList, Ref(audioSource)) == audioList.end()) audioList.emplace_back(audioSource);
    if (RuntimeData::Instance().soundOn) return audioSource.Play();
    // The source stays in the list though it is silent, so that SetSound(false) can start it
    // later.
    audioSource.SetEnabled(false);
}

void SoundManager::StopSound(AudioSource& audioSource) {
    audioSource.Stop();
    std::erase(audioList, Ref(audioSource));
    // Undoes the disabling of a source that was silenced while the setting was off; once off the
    // list, SetSound no longer reaches it.
    audioSource.SetEnabled(true);
}

void SoundManager::SetSound(bool off) {
    std::erase(audioList, nullptr);
    // Walks a copy, because PlaySound edits audioList itself.
    for (const Ref<AudioSource>& source : std::vector(audioList)) {
        source->SetEnabled(!off);
        if (!off) PlaySound(*source);
    }
}

std::string_view SoundManager::GetCurrentBGM() const {
    switch (MyDebug::GetSceneIndex()) {
    case MyDebug::HomeSceneIndex: return "bgm1";
    case MyDebug::NormalSceneIndex: return "bgm2";
    case MyDebug::ComicSceneIndex: return "bgm3";
    default: return "";
    }
}

bool SoundManager::PlayBGM(std::string_view soundName, AudioSource& bgm) {
    constexpr float fadeInTime = 0.6f;
    // Skips the check of the sound setting that Audible makes, so the track is set up even while
    // sound is off.
    const SoundData* track = GetSoundData(soundName);
    if (!track) return false;
    bgm.SetClip(track->clip);
    bgm.SetVolume(0);
    TweenFloat(bgm, 0, track->Volume(), fadeInTime, [&bgm](float volume) { bgm.SetVolume(volume); });
    return true;
}
