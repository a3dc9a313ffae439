#pragma once

#include "engine/scene/Behaviour.h"

/// A backdrop of the hero screen. It lies in the world, and keeps its base point under the interface's hero.
class RoomScript : public Behaviour {
public:
    static void Describe(Type<RoomScript>& type);

    /// Flashes a shaft of light on the hero.
    void OnUpgrade();

private:
    void OnEnable() override { Place(); }
    /// The window may change its shape.
    void OnLateFrame() override { Place(); }
    void Place();

    Ref<SceneObject> basePoint, upgradeLight;
    Sequence upgradeTween;
};
