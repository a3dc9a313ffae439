#pragma once

#include "engine/audio/AudioSource.h"
#include "engine/scene/Behaviour.h"

/// A pooled sound with a source of its own, for loops and changes of pitch.
class SpawnSound : public Behaviour {
public:
    static void Describe(Type<SpawnSound>& type);

    Ref<AudioSource> audioSource;
    bool needCheckDespawn = true;  ///< Clear it to keep the sound while it is silent. Each spawn sets it again.

private:
    void OnSpawned() override;
    void OnFrame() override;
};
