/*
 * Turns SDL's events into the input's pointer, key and text events, and into the application's
 * size, focus and quitting. Pump is meant for the start of a frame: it updates the window size and
 * then empties the queue through Take. Wait sleeps between frames until something arrives. Mouse
 * and touches both pass through ToScreen, so they share one coordinate system.
 */
#include "engine/window/WindowEvents.h"

#include <cmath>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/window/Window.h"

namespace {

using Kind = PointerEvent::Kind;

constexpr int mouseId = 0;

/// From shares of the window's width and height, counted from its top left. A touch on the black beside the screen
/// still counts, as one beyond its edge.
Vec2 ToScreen(Vec2 shares) {
    // SDL counts y downwards and the screen upwards, hence the flip. In a window of 1280x720 whose
    // screen area starts at (0, 90), shares of (0.25, 0.25) give (320, 540) and then (320, 450).
    return Vec2(shares.x, 1 - shares.y) * App().WindowSize() - App().ScreenArea().min;
}

void TakeKey(const SDL_KeyboardEvent& event) {
    // The key travels under SDL's name for it, such as "Return" or "Backspace", which TextField
    // compares with.
    TheInput().Push(KeyEvent{SDL_GetKeyName(event.keysym.sym), event.type == SDL_KEYDOWN, event.repeat != 0});
}

void TakeFocus(const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) App().SetInBackground(true);
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) App().SetInBackground(false);
}

}  // namespace

void WindowEvents::Pump() {
    SDL_PumpEvents();
    // Comes before the events, because ToScreen places them by this size. An empty window keeps
    // the last size.
    if (const auto [width, height] = window.Size(); width > 0 && height > 0) App().SetWindowSize({width, height});
    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
}

void WindowEvents::Wait(float seconds) {
    // Rounds up, so that 0.4 ms waits 1 ms instead of not at all. With a null event SDL leaves the
    // arrival in the queue for the next Pump.
    if (seconds > 0) SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(seconds * 1000)));
}

void WindowEvents::Take(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT: return App().Quit();
    case SDL_WINDOWEVENT: return TakeFocus(event.window);
    case SDL_TEXTINPUT: return TheInput().PushText(event.text.text);
    case SDL_KEYDOWN:
    case SDL_KEYUP: return TakeKey(event.key);
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TakeFinger(event);
    // Other kinds of event land here too, and TakeMouse ignores those it does not know.
    default: return TakeMouse(event);
    }
}

void WindowEvents::TakeMouse(const SDL_Event& event) {
    const bool isButton = event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_MOUSEBUTTONUP;
    if (isButton && event.button.button == SDL_BUTTON_LEFT) {
        // Moves first, so that the press carries its own position and not that of the last motion.
        MoveMouse(event.button.x, event.button.y);
        TheInput().Push(PointerEvent{event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, mouseId, mouse});
    } else if (isButton && event.button.button == SDL_BUTTON_RIGHT) {
        TheInput().Push(KeyEvent{rightMouseButton, event.type == SDL_MOUSEBUTTONDOWN});
    } else if (event.type == SDL_MOUSEMOTION) {
        MoveMouse(event.motion.x, event.motion.y);
        TheInput().Push(PointerEvent{Kind::Move, mouseId, mouse});
    } else if (event.type == SDL_MOUSEWHEEL) {
        // Uses the position remembered from the last motion or left click.
        TheInput().Push(PointerEvent{Kind::Wheel, mouseId, mouse, {event.wheel.preciseX, event.wheel.preciseY}});
    }
}

void WindowEvents::MoveMouse(int x, int y) {
    // Mouse positions come in desktop units, so they are divided by the desktop size and not by
    // the pixels. On a screen twice as dense, 640 of 1280 units is a share of 0.5, or pixel 1280
    // of 2560.
    const auto [width, height] = window.DesktopSize();
    mouse = ToScreen(Vec2(x, y) / Vec2(width, height));
}

void WindowEvents::TakeFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& touch = event.tfinger;
    // Finger ids are unique only within one touch device, so the device is part of the key. A
    // known finger keeps its number from press to release.
    const auto [finger, isNew] = fingers.try_emplace({touch.touchId, touch.fingerId});
    if (isNew) finger->second = ++lastFinger;
    const Kind kind = event.type == SDL_FINGERDOWN ? Kind::Down : event.type == SDL_FINGERUP ? Kind::Up : Kind::Move;
    TheInput().Push(PointerEvent{kind, finger->second, ToScreen({touch.x, touch.y})});
    // Erased only after the push, which still reads the number. If SDL uses the id again, that
    // touch counts as a new pointer.
    if (kind == Kind::Up) fingers.erase(finger);
}
