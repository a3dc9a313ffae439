#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Ref.h"

class SceneObject;

/// The state of one finger, or of the mouse. Positions are in pixels from the bottom left of the screen.
struct PointerEventData {
    int id = 0;
    Vec2 position{0, 0};
    Vec2 pressPosition{0, 0};
    Ref<SceneObject> pressHit;  ///< The very element that the press hit, which may be a child of the handler's.
    bool dragging = false;      ///< A drag handler has taken the press over.
    bool cancelled = false;     ///< The finger did not lift: the window lost its focus.
};

/// For a component that answers touches: `class TouchButton : public Widget, public PointerHandler`. A press goes to
/// the nearest object, from the one hit upwards, that has enabled handlers, and to all of those.
class PointerHandler {
public:
    virtual void OnPointerDown(const PointerEventData&) {}
    /// Follows every press, wherever it ends and even if the object is hidden by then. When a drag handler on another
    /// object takes the press over, it comes at that moment, with `dragging` set.
    virtual void OnPointerUp(const PointerEventData&) {}
    /// After the release, if that was over the object that took the press, and neither a drag nor cancelled.
    virtual void OnPointerClick(const PointerEventData&) {}
    /// A pointer that is down has come onto the object, or has left it or lifted.
    virtual void OnPointerEnter(const PointerEventData&) {}
    virtual void OnPointerExit(const PointerEventData&) {}

protected:
    ~PointerHandler() = default;
};

/// For a component that is dragged. Drags go upwards from the element hit in the same way, past buttons.
class DragHandler {
public:
    /// A handler that refuses lets the drag go on to an object further up, if one there accepts it.
    virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }
    /// A press that may yet become a drag.
    virtual void OnTouched(const PointerEventData&) {}
    virtual void OnBeginDrag(const PointerEventData&) {}
    virtual void OnDrag(const PointerEventData&) {}
    virtual void OnEndDrag(const PointerEventData&) {}
    /// Positive is away from the player.
    virtual void OnWheel(float /*notches*/) {}

protected:
    ~DragHandler() = default;
};
