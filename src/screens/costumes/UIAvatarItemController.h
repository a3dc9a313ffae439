#pragma once

#include "engine/scene/Behaviour.h"

/// A costume piece on the hero screen.
class UIAvatarItemController : public Behaviour {
public:
    int avatarid = 0;
};
