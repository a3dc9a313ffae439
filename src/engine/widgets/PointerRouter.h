#pragma once

#include <map>
#include <vector>

#include "engine/widgets/Pointer.h"

class Component;
struct PointerEvent;

/// Turns what fingers do into calls of pointer and drag handlers. Each finger has a press of its own.
class PointerRouter {
public:
    void Route(const PointerEvent& event);

private:
    /// The handlers of one object that were enabled when they were chosen. They hear the end of what they began.
    struct Handlers {
        Ref<SceneObject> object;
        std::vector<Ref<Component>> components;
    };

    struct Press {
        PointerEventData data;
        Handlers pressed;
        Handlers hovered;
        Handlers dragged;
    };

    template <class Handler>
    static Handlers HandlersOn(SceneObject* object);
    template <class Handler, class Argument>
    static void Tell(const Handlers& handlers, void (Handler::*call)(Argument),
                     std::type_identity_t<Argument> argument);

    static void Begin(Press& press);
    static void Move(Press& press);
    static void End(Press& press);
    static void Hover(Press& press, SceneObject* object);
    static void BeginDrag(Press& press);
    static void Wheel(const PointerEvent& event);

    std::map<int, Press> presses;
};
