#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Behaviour.h"

class AudioSource;
class ParticleSystem;
class SpriteRenderer;

/// Lights one of its swarms on every `count`th call.
class Firefly : public Behaviour {
public:
    static void Describe(Type<Firefly>& type);

    void CheckShowup();

private:
    std::vector<Ref<ParticleSystem>> fireflies;
    int count = 6;
    int counter = 0;
};

/// Chuffs and smokes while the train is in sight. It sits on the train's nose.
class TrainMove : public Behaviour {
public:
    static void Describe(Type<TrainMove>& type);

private:
    void OnFrame() override;
    void OnDisable() override { FallSilent(); }
    void FallSilent();

    Ref<ParticleSystem> ps;
    Ref<AudioSource> sound;
    float trainLength = 12;
    bool isPassing = false;  ///< Not read off the sound, which never plays while sound is off.
};

/// Shows one of its sprites, picked anew whenever it is enabled.
class RandSprite : public Behaviour {
public:
    static void Describe(Type<RandSprite>& type);

private:
    void OnEnable() override;

    Ref<SpriteRenderer> spriteRenderer;
    std::vector<Sprite> spriteLibrary;
};

/// Runs a particle system, and all those below it, through pauses and slow motion.
class ParticleSystemUnscaledTime : public Behaviour {
public:
    static void Describe(Type<ParticleSystemUnscaledTime>& type);

private:
    void OnFrame() override;

    Ref<ParticleSystem> ps;
};
