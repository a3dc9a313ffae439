#pragma once

#include "engine/scene/Behaviour.h"

class AudioSource;

/// Lets content play a sound of the sound list.
class AudioPlayScript : public Behaviour {
public:
    static void Describe(Type<AudioPlayScript>& type);
    void Play();
    void PlayAtPitch(float pitch);

private:
    std::string audioname;
};

/// Lets content play a source's own clip with a jolt of the camera.
class AudioPlay : public Behaviour {
public:
    static void Describe(Type<AudioPlay>& type);
    void Play();

private:
    Ref<AudioSource> sound;
};

/// Makes a source louder the nearer the hero is along x.
class AudioVolume : public Behaviour {
public:
    static void Describe(Type<AudioVolume>& type);

private:
    void OnFrame() override;

    Ref<AudioSource> audioSource;
    float minDistance = 0;
    float maxDistance = 15;
};
