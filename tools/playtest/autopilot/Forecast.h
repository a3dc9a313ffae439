#pragma once

#include <bitset>
#include <span>

#include "playtest/autopilot/Sight.h"

class PlayerController;
template <class T>
class Type;

/// What the fingers do for one turn.
enum class Act { Coast, Fly, Dash, DashUp };

/// What the autopilot plays for: the worth of each thing that can happen. A worth below 0 is avoided.
struct Style {
    static void Describe(Type<Style>& type);

    float coins = 1;
    float crates = 1.2f;
    float bubbles = 4;
    float robots = 7;
    float missiles = 7;
    float drums = 4;
    float stars = 20;
    float springs = 2;
    float stomps = 2;
    float bursts = 1;
    float crossings = 2;
    float dashes = -0.4f;
    float dashups = -0.2f;
    float flying = 0;  ///< For each turn in the air.
    float hurts = -60;
    float lapses = 0;  ///< Not a worth: the chance in each turn that its mind wanders. 0.1 is a casual player.
    bool usesSkill = true;
};

/// A player's rough idea of where the hero will be and what it will meet. It knows the moves, but not the game's code.
class Forecast {
public:
    static constexpr float turnSeconds = 0.1f;

    /// The things and the style must outlive it and its copies.
    Forecast(const PlayerController& hero, std::span<const Thing> things, const Style& style);

    /// A press needs a turn's rest after the last one, and a dash its cool-down.
    bool Allows(Act act) const;
    void Play(Act act);

    float Worth() const { return worth; }
    /// The same for two forecasts whose heroes are in nearly the same state.
    int Likeness() const;

private:
    void StartDash(bool upward);
    void Move(float seconds);
    void Meet(std::size_t index, const Rect& box, const Rect& before);
    void MeetCrate(std::size_t index, const Rect& box, const Rect& before);
    void Take(std::size_t index, float gain);
    void Hurt(std::size_t index);
    void Bounce(float speed);
    void StandOn(float height);
    bool IsCrashing() const { return crashLeft > 0 || isPowered; }
    Rect Body() const;

    std::span<const Thing> things;
    const Style* style;
    std::bitset<Sight::mostThings> spent;

    Vec2 position;
    float startX;
    float climb;
    float runSpeed;
    float dashSpeed;
    float time = 0;
    float dashLeft;
    float crashLeft;
    float cooldownLeft;
    float safeLeft;
    float worth = 0;
    bool isFlying;
    bool isDashingUp;
    bool isPowered;
    bool canFly;
    bool hasJustPressed = false;
};
