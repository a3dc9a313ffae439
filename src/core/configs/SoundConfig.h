#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/content/Type.h"

/// How a sound or a track is played.
struct SoundData {
    static void Describe(Type<SoundData>& type);

    const std::string& Id() const { return name.empty() ? clip.Name() : name; }
    float Volume() const { return volume == 0 ? 1 : volume; }
    float Pitch() const { return pitch == 0 ? 1 : pitch; }

    std::string name;  ///< Without one, it goes by its clip's.
    AudioClip clip;
    bool loop = false;
    float volume = 0;                          ///< 0 is full volume.
    float pitch = 0;                           ///< 0 is the clip's own.
    float delay = 0, fadein = 0, fadeout = 0;  ///< Notes for whoever mixes: playing reads none of them.
};

/// content/configs/sounds.yaml.
struct SoundConfig {
    static void Describe(Type<SoundConfig>& type);

    std::vector<SoundData> sounds;
};
