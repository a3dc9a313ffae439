/*
 * Turns points of the world into viewport and screen points, and keeps enabled cameras in the
 * stage's list in order of depth. The conversions all go through `View`, so they follow the
 * object's position and the target's shape.
 */
#include "engine/render/Camera.h"

#include "engine/render/Graphics.h"
#include "engine/render/Stage.h"
#include "engine/scene/Tags.h"

AUTHORABLE(Camera);

void Camera::Describe(Type<Camera>& type) {
    type.Base<Component>()
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Property("ignores", &Camera::Ignore)
        .Field("background", &Camera::background);
}

Camera* Camera::FindMain() {
    for (Camera* camera : TheStage().Cameras())
        if (camera->Object().tag == Tags::MainCamera) return camera;
    return nullptr;
}

Camera& Camera::Main() {
    if (Camera* camera = FindMain()) return *camera;
    throw std::logic_error("no camera is tagged MainCamera");
}

Rect Camera::View() const {
    return View(App().ScreenSize());
}

Rect Camera::View(Vec2 targetSize) const {
    // Only the width follows the target's shape: with a size of 5, a 1920 by 1080 target shows 10
    // units of height and about 17.8 of width.
    return Rect::Around(Object().Position(), Vec2(targetSize.x / targetSize.y, 1) * (2 * orthographicSize));
}

Vec2 Camera::WorldToViewport(Vec2 point) const {
    const Rect view = View();
    return (point - view.min) / view.Size();
}

Vec2 Camera::WorldToScreen(Vec2 point) const {
    return WorldToViewport(point) * App().ScreenSize();
}

Picture Camera::Capture() const {
    return TheGraphics().Capture(*this);
}

void Camera::OnEnable() {
    std::vector<Camera*>& cameras = TheStage().cameras;
    // Going in after those of equal depth keeps the list sorted, which this search relies on, and
    // leaves equals in the order they were enabled.
    cameras.insert(std::ranges::upper_bound(cameras, depth, {}, &Camera::depth), this);
}

void Camera::OnDisable() {
    std::erase(TheStage().cameras, this);
}
