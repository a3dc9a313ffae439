#pragma once

#include "engine/scene/Behaviour.h"

/// Gives every scene's labels the player's kind of Chinese: many characters have one code but two forms.
class ScriptChooser : public Behaviour {
    void OnCreate() override;
};
