#pragma once

#include "engine/scene/Behaviour.h"

/// Tells the player, once and in the first scene that has toasts, that the save was unreadable and began afresh.
class DamagedSaveNotice : public Behaviour {
    void OnCreate() override;
    void Show();
};
