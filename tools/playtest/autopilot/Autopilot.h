#pragma once

#include <deque>

#include "engine/base/Random.h"
#include "playtest/autopilot/Forecast.h"
#include "playtest/session/Finger.h"

/// Two thumbs on the run's controls, or a mouse. They make at most six presses a second.
class Thumbs {
public:
    /// A mouse flies with its one pointer and dashes with its right button, and it lets go of a flight to press a
    /// button.
    void UseMouse() { isMouse = true; }
    /// Call it before each frame.
    void Tick(float seconds);
    /// What cannot be pressed yet is left undone.
    void Do(Act act);
    void TapSkill();
    void Lift();

private:
    void Press(Finger& finger, Vec2 pixel);
    void ClickRight();
    void SetRightButton(bool down);

    Finger flying{101};
    Finger tapping{102};
    float sincePress = 1;
    bool isMouse = false;
    bool isRightDown = false;
};

/// Whoever plays a run in a script, by touches alone.
class Pilot {
public:
    virtual ~Pilot() = default;

    /// Call it before each frame. Outside a live run it touches nothing.
    void Tick(float seconds);
    void LetGo() { thumbs.Lift(); }
    void UseMouse() { thumbs.UseMouse(); }

protected:
    virtual void TakeTurn() = 0;

    Thumbs thumbs;

private:
    float turnLeft = 0;
};

/// Plays as well as a practised person: it sees only the screen, and its thumbs follow 0.2 s after its eyes.
class Autopilot final : public Pilot {
public:
    explicit Autopilot(const Style& style, std::uint64_t seed = 1) : style(style), random(seed) {}

private:
    void TakeTurn() override;
    Act Plan();
    bool IsDistracted();

    Style style;
    Sight sight;
    Random random;
    std::deque<Act> decided{Act::Coast, Act::Coast};
    int turnsWithSkill = 0;
    int turnsDistracted = 0;
};

/// Holds and taps without looking.
class RandomPilot final : public Pilot {
public:
    explicit RandomPilot(std::uint64_t seed) : random(seed) {}

private:
    void TakeTurn() override;

    Random random;
    bool flies = false;
};

/// Taps the dash every 0.4 s and never flies, as someone who has found that this is enough.
class MasherPilot final : public Pilot {
private:
    void TakeTurn() override;

    int turns = 0;
};

/// Flies up from the ground, then taps the dash every 0.4 s for as long as that keeps it up.
class AirMasherPilot final : public Pilot {
private:
    void TakeTurn() override;

    int turns = 0;
    int climbLeft = 0;
};

/// Keeps to the middle of the sky and dashes only at what comes at it, without planning ahead.
class FlierPilot final : public Pilot {
private:
    void TakeTurn() override;

    Sight sight;
};
