#pragma once

#include <cstdint>
#include <map>

#include "engine/base/Math.h"

class Window;
union SDL_Event;

/// Hands what happens to a window on to the application: touches, the mouse as one touch and its right
/// button as a key, the wheel, keys, typing,
/// focus and closing.
class WindowEvents {
public:
    explicit WindowEvents(const Window& window) : window(window) {}

    /// Takes all that has come since the last call. It does not wait.
    void Pump();
    /// Returns as soon as something comes, or after this long, and leaves it for `Pump`.
    static void Wait(float seconds);

private:
    void Take(const SDL_Event& event);
    void TakeMouse(const SDL_Event& event);
    void TakeFinger(const SDL_Event& event);
    void MoveMouse(int x, int y);

    const Window& window;
    Vec2 mouse{0, 0};
    std::map<std::pair<std::int64_t, std::int64_t>, int> fingers;  ///< Pointer ids, by device and finger.
    int lastFinger = 0;
};
