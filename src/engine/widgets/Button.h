#pragma once

#include "engine/content/EventList.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

/// Reports clicks, and looks pressed under a finger: if its image's sprite has a twin named "..._pressed" it shows
/// that, and its children sink. Other pointer handlers on the object work beside it.
class Button : public Widget, public PointerHandler {
public:
    static void Describe(Type<Button>& type);

    /// How far below their places its children are drawn now.
    float Sinking() const;
    /// Only the look, for a press that something else passes on.
    void ShowPressed(bool pressed);

    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnPointerClick(const PointerEventData& event) override;

    EventList onClick;
    bool interactable = true;

private:
    void OnDisable() override;

    float sink = 4;
    int fingers = 0;
};
