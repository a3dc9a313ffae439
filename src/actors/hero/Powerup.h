#pragma once

#include <utility>

#include "engine/tween/Tween.h"

/// The time left of power-up mode, and the tween that takes the hero to and from its speed.
class HeroPowerup {
public:
    /// Also in its last moments, when the hero no longer counts as powered up but is still fast and invincible.
    bool IsRunning() const { return powerupTimer > 0; }
    float TimeLeft() const { return powerupTimer; }

    /// It lasts at least `seconds` from now.
    void Prolong(float seconds) { powerupTimer = std::max(powerupTimer, seconds); }
    /// True in the step in which it runs out.
    bool Step(float seconds);
    /// One change of speed at a time.
    void KillSpeedTween() { speedupTween.Kill(); }
    void SetSpeedTween(Tween tween) { speedupTween = std::move(tween); }

private:
    float powerupTimer = 0;
    Tween speedupTween;
};
