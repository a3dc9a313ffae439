#pragma once

#include "engine/content/EventList.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

/// Turns the drags on its object into events that content can bind.
class DragScroll : public Widget, public DragHandler {
public:
    static void Describe(Type<DragScroll>& type);

    void OnDrag(const PointerEventData&) override { ScrollDragged.Invoke(); }
    void OnEndDrag(const PointerEventData&) override { ScrollUndragged.Invoke(); }

    EventList ScrollDragged;
    EventList ScrollUndragged;
};
