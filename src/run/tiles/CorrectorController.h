#pragma once

#include "engine/scene/Behaviour.h"

/// An unseen mark near which every dash goes straight ahead.
class CorrectorController : public Behaviour {
private:
    void OnSpawned() override;
    void OnDespawned() override;
};
