#pragma once

#include "engine/scene/Behaviour.h"

class Animator;

/// Throws the hero along its own up direction, once per spawn.
class SpringTile : public Behaviour {
public:
    /// Times the hero's bounce speed.
    static constexpr float strength = 1.33f;

    static void Describe(Type<SpringTile>& type);

    /// The spring's own half of a bounce: it recoils, sounds and is spent.
    void Bounce();

    bool needCorrector = false;  ///< Lines the hero up, so that every launch takes the same path.
    bool needLock = false;       ///< Takes the controls until "PickupReset".

private:
    void OnSpawned() override;
    void OnDespawned() override;
    void OnTriggerEnter(Collider& other) override;

    Ref<Animator> anim;
    Ref<Collider> col;
};
