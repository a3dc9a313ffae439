#pragma once

#include "engine/scene/Behaviour.h"

/// Spins its object in game time, from `defaultRotation` each time that it is enabled.
class AutoRotate : public Behaviour {
public:
    enum class Space { Self, World };

    static void Describe(Type<AutoRotate>& type);

    Space RotationSpace = Space::Self;
    Vec3 RotationSpeed{100, 0, 0};  ///< Degrees a second.
    Vec3 defaultRotation{0, 0, 0};

protected:
    void OnEnable() override;
    void OnFrame() override;
};
