/*
 * Sets the world rotation on enable, then turns each angle a little every frame in the chosen
 * space.
 */
#include "ui/motion/AutoRotate.h"

AUTHORABLE(AutoRotate);

void AutoRotate::Describe(Type<AutoRotate>& type) {
    type.Field("RotationSpace", &AutoRotate::RotationSpace).Field("RotationSpeed", &AutoRotate::RotationSpeed);
    type.Field("defaultRotation", &AutoRotate::defaultRotation);
}

void AutoRotate::OnEnable() {
    Object().SetRotation(defaultRotation);
}

// At 100 degrees a second, a frame of 0.1 s takes 355 to 365, which wraps to 5. A negative speed
// wraps too: -5 becomes 355.
void AutoRotate::OnFrame() {
    // Kept within one turn, since a float that grows for hours gets coarse.
    const auto turned = [this](Vec3 angles) { return glm::mod(angles + RotationSpeed * Time::Delta(), 360.0f); };
    if (RotationSpace == Space::World) return Object().SetRotation(turned(Object().Rotation()));
    Object().SetLocalRotation(turned(Object().LocalRotation()));
}
