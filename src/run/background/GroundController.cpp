/*
 * Moves one piece of a layer after the camera has moved: first by its own drift, then, once the
 * camera has left it more than its length behind, by a leap past its twin. Both pieces decide for
 * themselves, from the camera's last step and their own position.
 */
#include "run/background/GroundController.h"

#include "engine/content/Type.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"

AUTHORABLE(GroundController);

void GroundController::Describe(Type<GroundController>& type) {
    type.Field("interval", &GroundController::interval)
        .Field("speed", &GroundController::speed)
        .Field("needDuplicate", &GroundController::needDuplicate)
        .Field("ignoreTimeScale", &GroundController::ignoreTimeScale)
        .Field("needSwitch", &GroundController::needSwitch)
        .Field("OnSwitch", &GroundController::OnSwitch);
}

// Late, so that it sees where the camera has gone in this frame.
void GroundController::OnLateFrame() {
    if (speed != 0) {
        // Unscaled time runs on in a pause, so a paused game falls back on the scaled step.
        const bool inRealTime = ignoreTimeScale && !GameManager::Instance().Paused();
        Object().Translate({-speed * (inRealTime ? Time::UnscaledDelta() : Time::Delta()), 0});
    }
    if (needSwitch) Leapfrog();
}

void GroundController::Leapfrog() {
    const SimpleCameraController& camera = SimpleCameraController::Instance();
    const float heading = Sign(camera.delta);
    // Positive when the piece lies behind the camera's direction of travel, whichever way that is.
    // Heading right with the camera at 40 and the piece at 5 it is 35, so a piece of length 30
    // leaps to 65.
    const float passedBy = (camera.Object().Position().x - Object().Position().x) * heading;
    if (passedBy <= interval) return;
    // Two lengths, its own and its twin's, put it directly in front of the twin.
    Object().Translate({2 * interval * heading, 0});
    OnSwitch.Invoke();
}
