/*
 * Turns touches into pointer events on the game's input, and keeps the last position so that a
 * release happens where the finger was.
 */
#include "playtest/session/Finger.h"

#include "engine/input/Input.h"

void Finger::Press(Vec2 pixel) {
    down = true;
    TheInput().Push(PointerEvent{PointerEvent::Kind::Down, id, position = pixel});
}

void Finger::MoveTo(Vec2 pixel) {
    TheInput().Push(PointerEvent{PointerEvent::Kind::Move, id, position = pixel});
}

void Finger::Lift() {
    if (std::exchange(down, false)) TheInput().Push(PointerEvent{PointerEvent::Kind::Up, id, position});
}

void Finger::Hold(Session& session, Vec2 pixel, float seconds) {
    Press(pixel);
    // Waits at least one frame, so the game sees the press before the release.
    session.Wait(seconds);
    Lift();
    session.Frame();
}

void Finger::Drag(Session& session, Vec2 from, Vec2 to, float seconds, float restSeconds) {
    Press(from);
    session.Frame();
    // At 60 frames a second, 0.1 seconds makes 6 moves; the last has share 6/6 and lands on the
    // target.
    const int frames = std::max(RoundToInt(seconds / session.frameTime), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        MoveTo(Mix(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        session.Frame();
    }
    if (restSeconds > 0) session.Wait(restSeconds);
    Lift();
    session.Frame();
}
