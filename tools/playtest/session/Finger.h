#pragma once

#include "playtest/session/Session.h"

/// One finger on the screen. Pressing, moving and lifting take no time; they show in the next frame.
class Finger {
public:
    explicit Finger(int id) : id(id) {}

    bool IsDown() const { return down; }
    void Press(Vec2 pixel);
    void MoveTo(Vec2 pixel);
    /// Does nothing when it is not down.
    void Lift();

    /// These two run frames, up to the one that shows the release.
    void Hold(Session& session, Vec2 pixel, float seconds);
    void Drag(Session& session, Vec2 from, Vec2 to, float seconds, float restSeconds);

    static constexpr float tapSeconds = 0.05f;

private:
    int id;
    Vec2 position{0, 0};
    bool down = false;
};
