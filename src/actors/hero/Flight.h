#pragma once

#include "engine/scene/Ref.h"

class AudioSource;
struct CharacterConfig;

/// The jetpack: whether the hero flies, the speed that it gathers, and its sound.
class HeroFlight {
public:
    bool IsFloating() const { return isFloating; }
    /// The jetpack's own climbing speed, which a dash or a power-up may override.
    float Speed() const { return jetpackSpeed; }
    /// A power-up's factor on the full jetpack speed.
    float SpeedModifier() const { return jetpackSpeedModifier; }
    void SetSpeedModifier(float value) { jetpackSpeedModifier = value; }
    /// Null before the first flight, and while the sound is off.
    AudioSource* Sound() const;

    void Start(float speed) {
        isFloating = true;
        jetpackSpeed = speed;
    }
    void Stop() { isFloating = false; }
    /// In flight the jetpack gathers `gain` of speed, up to `top`.
    void Accelerate(float gain, float top);
    void PlaySound(const CharacterConfig& config);
    void StopSound();

private:
    bool isFloating = false;
    float jetpackSpeed = 0, jetpackSpeedModifier = 1;
    Ref<AudioSource> jetpackSound;
};
