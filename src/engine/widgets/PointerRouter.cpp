/*
 * Follows each pointer from its press to its release and calls the handlers concerned. Route keeps
 * a Press per pointer id and passes it through Begin, Move and End, while the wheel needs no
 * press. A press remembers which components it began with, so that these also hear the end,
 * wherever the pointer is by then. Hover and BeginDrag replace those lists as the pointer moves.
 */
#include "engine/widgets/PointerRouter.h"

#include <utility>

#include "engine/input/Input.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/HitTest.h"

namespace {

constexpr float dragThreshold = 7;  // In interface units.

/// The nearest that accepts the direction, or else the nearest of all.
SceneObject* DragReceiver(SceneObject* element, Vec2 direction) {
    SceneObject* nearest = NearestWith<DragHandler>(element);
    for (SceneObject* each = nearest; each; each = NearestWith<DragHandler>(each->Parent())) {
        const auto accepts = [direction](const auto& component) {
            const auto* handler = dynamic_cast<const DragHandler*>(component.get());
            // Components that are not drag handlers count as willing, so only a drag handler's
            // refusal sends the search further up.
            return !handler || handler->AcceptsDrag(direction);
        };
        if (std::ranges::all_of(each->Components(), accepts)) return each;
    }
    return nearest;
}

}  // namespace

template <class Handler>
PointerRouter::Handlers PointerRouter::HandlersOn(SceneObject* object) {
    Handlers handlers{object};
    if (!object) return handlers;
    for (const auto& component : object->Components()) {
        if (component->IsLive() && dynamic_cast<Handler*>(component.get())) handlers.components.push_back(*component);
    }
    return handlers;
}

template <class Handler, class Argument>
void PointerRouter::Tell(const Handlers& handlers, void (Handler::*call)(Argument),
                         std::type_identity_t<Argument> argument) {
    for (const Ref<Component>& component : handlers.components) {
        // Each reference is tested just before its call, as the calls before it may have changed
        // the scene.
        if (component) component->Object().Guard([&] { (dynamic_cast<Handler&>(*component).*call)(argument); });
    }
}

void PointerRouter::Route(const PointerEvent& event) {
    using Kind = PointerEvent::Kind;
    if (event.kind == Kind::Wheel) return Wheel(event);
    if (event.kind == Kind::Down) return Begin(presses[event.id] = {{event.id, event.position, event.position}});

    const auto found = presses.find(event.id);
    // Movement without a press, such as that of a mouse with no button down, ends here.
    if (found == presses.end()) return;
    Press& press = found->second;
    // A release at a new place counts as a move first, so it can still cross the drag threshold
    // before End decides on a click.
    if (std::exchange(press.data.position, event.position) != event.position) Move(press);
    if (event.kind != Kind::Up) return;
    press.data.cancelled = App().IsInBackground();
    End(press);
    presses.erase(found);
}

void PointerRouter::Begin(Press& press) {
    const PointerHit hit = HitTest(press.data.position);
    // The press stays on record, but without pressed handlers.
    if (!hit.interactable) return;
    press.data.pressHit = hit.element;
    press.pressed = HandlersOn<PointerHandler>(hit.Receiver());
    Tell(HandlersOn<DragHandler>(NearestWith<DragHandler>(hit.element)), &DragHandler::OnTouched, press.data);
    Hover(press, hit.Receiver());
    Tell(press.pressed, &PointerHandler::OnPointerDown, press.data);
}

void PointerRouter::Move(Press& press) {
    PointerEventData& data = press.data;
    Hover(press, HitTest(data.position).Receiver());
    // Measured from where the press began, and independent of the canvas scale: at 2 pixels per
    // unit a drag starts after more than 14 pixels.
    const float travel = glm::distance(data.position, data.pressPosition) / ScreenCanvas::PixelsPerUnit();
    if (!data.dragging && travel > dragThreshold) BeginDrag(press);
    // Reaches nobody until a drag has begun. The move that begins it is also its first OnDrag.
    Tell(press.dragged, &DragHandler::OnDrag, data);
}

void PointerRouter::BeginDrag(Press& press) {
    PointerEventData& data = press.data;
    SceneObject* receiver = DragReceiver(data.pressHit.Get(), data.position - data.pressPosition);
    if (!receiver) return;
    data.dragging = true;
    press.dragged = HandlersOn<DragHandler>(receiver);
    // Emptying the list here keeps End from sending a second OnPointerUp. If the receiver is the
    // pressed object itself, its OnPointerUp waits for the release.
    if (press.pressed.object != receiver) Tell(std::exchange(press.pressed, {}), &PointerHandler::OnPointerUp, data);
    Tell(press.dragged, &DragHandler::OnBeginDrag, data);
}

void PointerRouter::End(Press& press) {
    const PointerEventData& data = press.data;
    // Decided before any handler is told, since OnPointerUp may move or hide what lies under the
    // pointer.
    const bool clicked = !data.dragging && !data.cancelled && press.pressed.object == HitTest(data.position).Receiver();
    Tell(press.pressed, &PointerHandler::OnPointerUp, data);
    if (clicked) Tell(press.pressed, &PointerHandler::OnPointerClick, data);
    Tell(press.dragged, &DragHandler::OnEndDrag, data);
    Hover(press, nullptr);
}

void PointerRouter::Hover(Press& press, SceneObject* object) {
    if (press.hovered.object == object) return;
    Tell(std::exchange(press.hovered, HandlersOn<PointerHandler>(object)), &PointerHandler::OnPointerExit, press.data);
    Tell(press.hovered, &PointerHandler::OnPointerEnter, press.data);
}

void PointerRouter::Wheel(const PointerEvent& event) {
    const PointerHit hit = HitTest(event.position);
    if (!hit.interactable) return;
    // Both wheel directions become one number: (0, 1) sends 1 and (1, 0) sends -1. The handler is
    // still chosen by the full direction.
    Tell(HandlersOn<DragHandler>(DragReceiver(hit.element, event.wheel)), &DragHandler::OnWheel,
         event.wheel.y - event.wheel.x);
}
