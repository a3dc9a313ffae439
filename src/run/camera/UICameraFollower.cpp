/*
 * Copies the main camera's x to the object, leaving its y alone.
 */
#include "run/camera/UICameraFollower.h"

#include "engine/render/Camera.h"

AUTHORABLE(UICameraFollower);

void UICameraFollower::OnCameraMove() {
    Object().SetX(Camera::Main().Object().Position().x);
}
