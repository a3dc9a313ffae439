/*
 * Reads position, scale and time at each enabling, and leaves the ripple itself to the camera
 * controller.
 */
#include "run/effects/ShockWave.h"

#include "run/camera/SimpleCameraController.h"

AUTHORABLE(ShockWave);
AUTHORABLE(DestroyTimed);

void ShockWave::Describe(Type<ShockWave>& type) {
    type.Field("scale", &ShockWave::scale).Field("time", &ShockWave::time);
}

void ShockWave::OnEnable() {
    SimpleCameraController::Instance().Shockwave(Object().Position(), scale, time);
}
