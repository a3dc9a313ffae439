/*
 * Enlarges the main camera's view once, on creation.
 */
#include "missions/tutorial/ComicScript.h"

#include "engine/render/Camera.h"

AUTHORABLE(ComicScript);

void ComicScript::OnCreate() {
    constexpr float leastHalfWidth = 10.665f;
    Camera& camera = Camera::Main();
    // A half width of 5.3325 doubles the size; 10.665 or more leaves it.
    camera.orthographicSize *= std::max(1.0f, leastHalfWidth / camera.View().Extents().x);
}
