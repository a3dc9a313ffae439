#pragma once

#include "engine/content/EventList.h"
#include "engine/render/Sprite.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

/// A value that a click turns on and off. It shows as one of two sprites on its image, or as a mark, or both.
class Toggle : public Widget, public PointerHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    /// Invokes the events if the value changes, as a click does.
    void SetOn(bool on);
    void SetOnSilently(bool on);

    void OnPointerClick(const PointerEventData&) override { SetOn(!isOn); }

    EventList onTurnedOn;
    EventList onTurnedOff;
    EventList onChanged;

private:
    void OnCreate() override { SetOnSilently(isOn); }

    bool isOn = false;
    Sprite onSprite;
    Sprite offSprite;
    Ref<SceneObject> mark;  ///< Active while it is on.
};
