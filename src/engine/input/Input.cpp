/*
 * Queues what is pushed and, as a frame begins, turns it into that frame's events. Pointers are
 * taken before keys, and pressing a bound key can add a pointer event of its own. `touches` and
 * `heldKeys` outlive the frame, so that a later release finds the press it belongs to.
 */
#include "engine/input/Input.h"

#include <utility>

using Kind = PointerEvent::Kind;

bool Input::AnyPointerWentDown() const {
    return std::ranges::count(frame.pointers, Kind::Down, &PointerEvent::kind);
}

void Input::BindTouch(std::string key, Owner owner, std::function<std::optional<Vec2>()> where) {
    std::erase_if(touchKeys, [](const TouchKey& each) { return !each.owner; });
    touchKeys.push_back({std::move(key), owner, std::move(where)});
}

bool Input::HasEdge(std::string_view button, bool down) const {
    const auto bound = buttons.find(button);
    return bound != buttons.end() && std::ranges::any_of(frame.keys, [&](const KeyEvent& event) {
               // A key pressed and released between two frames shows both edges in the same frame.
               return event.key == bound->second && event.down == down && !event.repeat;
           });
}

void Input::OnFrameBegin() {
    const Events events = std::exchange(queued, {});
    frame = {.text = events.text};
    for (const PointerEvent& event : events.pointers) Take(event);
    for (const KeyEvent& event : events.keys) Take(event);

    // Comes after the queue is taken, so that presses from it are released too. Each `Take`
    // removes its entry, which is what ends the loops.
    if (!std::exchange(releaseAll, false)) return;
    while (!heldKeys.empty()) Take(KeyEvent{heldKeys.begin()->first, false});
    while (!touches.empty()) Release(touches.begin()->first);
}

void Input::OnPauseChanged() {
    // Once set, it stays set even if the application is back before the next frame.
    releaseAll = releaseAll || App().IsInBackground();
}

void Input::Take(const PointerEvent& event) {
    if (event.kind == Kind::Down) {
        // A second Down of one id becomes Down, Up, Down.
        Release(event.id);
    } else if (event.kind != Kind::Wheel && !touches.contains(event.id)) {
        return;
    }
    if (event.kind == Kind::Down || event.kind == Kind::Move) touches[event.id] = event.position;
    if (event.kind == Kind::Up) touches.erase(event.id);
    frame.pointers.push_back(event);
}

void Input::Take(const KeyEvent& event) {
    frame.keys.push_back(event);
    const auto held = heldKeys.find(event.key);
    if (!event.down && held != heldKeys.end()) {
        Release(held->second);
        heldKeys.erase(held);
    }
    // `held` may have been erased above; `!event.down` is tested first, so it is not compared
    // then.
    if (!event.down || event.repeat || held != heldKeys.end()) return;

    const int id = heldKeys[event.key] = --lastKeyPointer;
    std::optional<Vec2> position;
    // Walks a copy, so that `where` may itself call `BindTouch`. The first position given wins.
    for (const TouchKey& each : std::vector(touchKeys))
        if (each.key == event.key && !position) each.owner.Run([&] { position = each.where(); });
    if (position) Take(PointerEvent{Kind::Down, id, *position});
}

void Input::Release(int id) {
    // Does nothing for an id that is not down, such as that of a held key that touched nothing.
    if (const auto touch = touches.find(id); touch != touches.end()) Take(PointerEvent{Kind::Up, id, touch->second});
}
