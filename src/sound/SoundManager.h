#pragma once

#include "core/base/Singleton.h"
#include "engine/base/Strings.h"
#include "engine/content/Template.h"

class AudioSource;
struct SoundConfig;
struct SoundData;

/// Plays the sounds and music of content/configs/sounds.yaml by their ids, as far as the player's settings allow.
class SoundManager : public PersistentSingleton<SoundManager> {
public:
    /// Null for an unknown id.
    const SoundData* GetSoundData(std::string_view soundName);

    void Play(std::string_view soundName);
    /// Plays a sound on a pooled object of its own, which carries a `SpawnSound`. Null when nothing is played.
    SceneObject* Play(std::string_view soundName, float pitch, bool useConfigPitch = false);
    /// Ends a sound that `Play` gave.
    void Stop(SceneObject& sound);

    /// Plays a source of the scene, and keeps it in line with the sound setting until `StopSound`.
    void PlaySound(AudioSource& audioSource);
    void StopSound(AudioSource& audioSource);
    /// Applies the sound setting, which the caller has saved, to those sources.
    void SetSound(bool off);
    std::size_t RegisteredSounds() const { return audioList.size(); }

    /// The id of the current scene's music; empty when it has none of its own.
    std::string_view GetCurrentBGM() const;
    bool CheckBGM(AudioSource& bgm) { return PlayBGM(GetCurrentBGM(), bgm); }
    /// Fades a track in on the run's music source, which the caller then starts. With an unknown id, the music goes on
    /// as it is, and the answer is false.
    bool PlayBGM(std::string_view soundName, AudioSource& bgm);

    /// What the pooled sound that is being spawned is to play.
    const SoundData* CurrSoundData() const { return currSoundData; }
    float CurrSoundPitch() const { return currSoundPitch; }

    std::shared_ptr<const SoundConfig> soundConfig;  ///< Read at the first look-up.

private:
    void OnFirstCreate() override;
    void BuildSoundDict();
    /// Null while sound is off, and for an unknown id, which is an error.
    const SoundData* Audible(std::string_view soundName);

    Ref<AudioSource> soundPlayer;
    Template soundTemplate;
    std::vector<Ref<AudioSource>> audioList;
    std::optional<StringMap<const SoundData*>> soundDict;
    const SoundData* currSoundData = nullptr;
    float currSoundPitch = 1;
};
