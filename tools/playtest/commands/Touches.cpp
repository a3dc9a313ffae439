// What a player's hands do.

#include <utility>

#include "engine/input/Input.h"
#include "playtest/script/Vocabulary.h"
#include "playtest/session/Screen.h"

namespace {

// Taps, holds and drags use finger 0, while `press` numbers its fingers from 1, so a tap can land
// while others are held.
constexpr int pointingFinger = 0;

/// Under `one-pointer` no finger goes down while another is.
void NeedPointerFree(const Script& script) {
    // Released fingers stay in the map, so each has to be asked whether it is down; a map with
    // entries does not mean a pressed pointer.
    const auto isDown = [](const auto& each) { return each.second.IsDown(); };
    if (script.onePointer && std::ranges::any_of(script.pressed, isDown))
        throw std::runtime_error("a mouse has one pointer, and it is pressed already");
}

std::string WhyNot(const std::string& path) {
    return Screen::Obstacle(Screen::Find(path));
}

// A named point wins over a path. If neither gives a point, the error tells what is in the way.
Vec2 PointNow(const std::string& where) {
    if (const auto point = Screen::NamedPoint(where)) return *point;
    if (const auto point = Screen::TouchablePoint(where)) return *point;
    throw std::runtime_error(WhyNot(where));
}

/// Like a player, waits for the element to arrive and nearly come to rest.
Vec2 PointWhenReady(Session& session, const std::string& where) {
    constexpr float patience = 10, restingSpeed = 120;  // Seconds; pixels a second.
    session.Opened();
    std::optional<Vec2> before;
    const auto isReady = [&] {
        // Keeps this point for the next call and takes the one from the call before. A moment in
        // which the element cannot be touched clears it, so two good points in a row are needed.
        const auto now = Screen::TouchablePoint(where), last = std::exchange(before, now);
        // At 60 frames a second the limit is 120 / 60, so the element must move less than 2 pixels
        // between frames.
        return now && last && glm::distance(*now, *last) < restingSpeed * session.frameTime;
    };
    // A named point does not move, so there is no wait for it. Running out of patience is no error
    // here: PointNow then throws the reason, or gives the point of an element that is still
    // moving.
    if (!Screen::NamedPoint(where)) session.WaitUntil(isReady, patience);
    return PointNow(where);
}

void Hold(Script& script, const std::string& where, float seconds) {
    NeedPointerFree(script);
    Finger(pointingFinger).Hold(script.session, PointWhenReady(script.session, where), seconds);
}

void Press(Script& script, Words where) {
    NeedPointerFree(script);
    // A new name gets the next number, 3 when two are known. For a known name try_emplace ignores
    // the id and keeps the finger it has; under one-pointer, new names all share finger 0.
    const bool isNew = !script.pressed.contains(where[0]) && !script.onePointer;
    const int id = isNew ? static_cast<int>(script.pressed.size()) + 1 : pointingFinger;
    script.pressed.try_emplace(where[0], id).first->second.Press(PointWhenReady(script.session, where[0]));
    script.session.Frame();
}

void Release(Script& script, Words where) {
    const auto finger = script.pressed.find(where[0]);
    if (finger == script.pressed.end()) throw std::runtime_error("no finger is there");
    // Lifted but not erased: a later press of the same name finds its finger again, and numbers
    // taken from the map's size stay unique.
    finger->second.Lift();
    script.session.Frame();
}

// `drag` and `flick` differ only in their times: 0.5 and 0.3 seconds against 0.1 and none.
void Drag(Script& script, Words arguments, float seconds, float restSeconds) {
    NeedPointerFree(script);
    script.session.Opened();
    const Vec2 from = PointNow(arguments[0]);
    // Distances are fractions of the screen: 0.5 across a width of 1280 is 640 pixels.
    const Vec2 by = Vec2(ToNumber(arguments[1]), ToNumber(arguments[2])) * App().ScreenSize();
    Finger(pointingFinger).Drag(script.session, from, from + by, seconds, restSeconds);
}

void SetKey(Script& script, const std::string& key, bool down) {
    // The right mouse button travels as a key, and is the only one a mouse may press.
    if (script.onePointer && key != rightMouseButton) throw std::runtime_error("a mouse has no key " + key);
    script.session.Opened();
    TheInput().Push(KeyEvent{key, down});
    // Lets a frame see the key before the next command; a press and its release would otherwise
    // fall into the same one.
    script.session.Frame();
}

void Key(Script& script, Words arguments) {
    SetKey(script, arguments[0], true);
    script.session.Wait(arguments.size() > 1 ? ToSeconds(arguments[1]) : Finger::tapSeconds);
    SetKey(script, arguments[0], false);
}

const bool added = AddCommands({
    {"tap", 1, [](Script& script, Words where) { Hold(script, where[0], Finger::tapSeconds); }},
    {"hold", 2, [](Script& script, Words arguments) { Hold(script, arguments[0], ToSeconds(arguments[1])); }},
    {"press", 1, Press},
    {"release", 1, Release},
    {"drag", 3, [](Script& script, Words arguments) { Drag(script, arguments, 0.5f, 0.3f); }},
    {"flick", 3, [](Script& script, Words arguments) { Drag(script, arguments, 0.1f, 0); }},
    {"mash", 2,
     [](Script& script, Words arguments) {
         NeedPointerFree(script);
         // Found once, so all touches land there even if the element moves or goes away meanwhile.
         const Vec2 point = PointWhenReady(script.session, arguments[0]);
         for (int left = RoundToInt(ToNumber(arguments[1])); left > 0; --left)
             Finger(pointingFinger).Hold(script.session, point, 0);
     }},
    {"key", 1, Key},
    {"right-click", 0,
     [](Script& script, Words time) {
         SetKey(script, rightMouseButton, true);
         script.session.Wait(time.empty() ? Finger::tapSeconds : ToSeconds(time[0]));
         SetKey(script, rightMouseButton, false);
     }},
    {"one-pointer", 0, [](Script& script, Words) { script.onePointer = true; }},
    {"key-down", 1, [](Script& script, Words key) { SetKey(script, key[0], true); }},
    {"key-up", 1, [](Script& script, Words key) { SetKey(script, key[0], false); }},
    {"type", 1,
     [](Script& script, Words text) {
         if (script.onePointer) throw std::runtime_error("a mouse cannot type");
         script.session.Opened();
         TheInput().PushText(Joined(text));
         script.session.Frame();
     }},
});

}  // namespace
