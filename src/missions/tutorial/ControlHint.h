#pragma once

#include "engine/scene/Behaviour.h"

class TouchButton;

/// Stands on the fly or the dash button, on whichever side that is, and makes it bounce. It is authored for the left
/// side, and turns its parts round for the right.
class ControlHint : public Behaviour {
public:
    enum class Control { Fly, Dash };

    static void Describe(Type<ControlHint>& type);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    Control control = Control::Fly;
    Ref<SceneObject> hand;                 ///< Mirrored on the right.
    Ref<SceneObject> leftKeys, rightKeys;  ///< The keys that stand for each side.
    Ref<TouchButton> button;
};
