#pragma once

#include <functional>
#include <map>
#include <optional>

#include "engine/app/Application.h"
#include "engine/scene/Owner.h"

/// Positions are in pixels from the screen's lower left corner.
struct PointerEvent {
    enum class Kind { Down, Move, Up, Wheel };

    Kind kind = Kind::Down;
    int id = 0;  ///< One finger, or the mouse. Ids below zero belong to keys that act as fingers.
    Vec2 position{0, 0};
    Vec2 wheel{0, 0};  ///< In notches; up and right are positive.
};

/// Keys go by name: "Z", "Left", "Space", "Left Shift", "Escape", "Backspace", "Return", "F1". The mouse's right button
/// is a key too, `rightMouseButton`: its left button is the one pointer.
struct KeyEvent {
    std::string key;
    bool down = true;
    bool repeat = false;
};

inline constexpr const char* rightMouseButton = "Right Button";

/// Touches, keys and typing. What is pushed between two frames shows in the next, and no press is too short for it.
/// Going to the background releases everything.
class Input : public Service {
public:
    void Push(const PointerEvent& event) { queued.pointers.push_back(event); }
    void Push(KeyEvent event) { queued.keys.push_back(std::move(event)); }
    /// UTF-8.
    void PushText(std::string_view text) { queued.text += text; }

    /// This frame's events, in order. Every `Down` is followed by one `Up` in the end, and moves come only in between.
    std::span<const PointerEvent> PointerEvents() const { return frame.pointers; }
    std::span<const KeyEvent> KeyEvents() const { return frame.keys; }
    const std::string& TypedText() const { return frame.text; }

    /// Where each pointer that is down now is, by its id.
    const std::map<int, Vec2>& Touches() const { return touches; }
    bool AnyPointerWentDown() const;

    /// Lets a key be a real finger, for as long as the owner lives. `where` is asked at each press, and may say that
    /// there is nothing to touch.
    void BindTouch(std::string key, Owner owner, std::function<std::optional<Vec2>()> where);

    /// A named button is a key under another name. One that is not bound is never down.
    void BindButton(std::string button, std::string key) { buttons[std::move(button)] = std::move(key); }
    bool ButtonWentDown(std::string_view button) const { return HasEdge(button, true); }
    bool ButtonWentUp(std::string_view button) const { return HasEdge(button, false); }

private:
    struct Events {
        std::vector<PointerEvent> pointers;
        std::vector<KeyEvent> keys;
        std::string text;
    };
    struct TouchKey {
        std::string key;
        Owner owner;
        std::function<std::optional<Vec2>()> where;
    };

    void OnFrameBegin() override;
    void OnPauseChanged() override;
    void Take(const PointerEvent& event);
    void Take(const KeyEvent& event);
    void Release(int id);
    bool HasEdge(std::string_view button, bool down) const;

    Events queued;
    Events frame;
    std::map<int, Vec2> touches;
    std::map<std::string, int, std::less<>> heldKeys;  ///< Each with the pointer id that it touches under.
    std::map<std::string, std::string, std::less<>> buttons;
    std::vector<TouchKey> touchKeys;
    int lastKeyPointer = 0;
    bool releaseAll = false;
};

inline Input& TheInput() {
    return App().Use<Input>();
}
