/*
 * Checks late in each frame whether the graphic hides the whole screen, and marks the cameras
 * before its own as covered while it does. The marked cameras are remembered, so that Uncover
 * clears just those, on a fade or when the backdrop is disabled.
 */
#include "ui/effects/Backdrop.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Stage.h"
#include "engine/widgets/Canvas.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/RectTransform.h"

AUTHORABLE(Backdrop);

namespace {

bool Encloses(Rect outer, Rect inner) {
    // Forgives rounding at the edges: a screen 1000 units wide may stick out by 0.1 on either
    // side.
    const Vec2 slack = inner.Size() * 1e-4f;
    return glm::all(glm::lessThanEqual(outer.min, inner.min + slack)) &&
           glm::all(glm::greaterThanEqual(outer.max, inner.max - slack));
}

}  // namespace

bool Backdrop::Hides() const {
    const Graphic* graphic = GetEnabled<Graphic>(Object());
    const Canvas* canvas = Object().GetInParents<Canvas>();
    if (!graphic || !canvas) return false;
    // An image without a sprite passes as a plain colour; one with a sprite must be opaque and
    // completely filled.
    if (const auto* image = dynamic_cast<const Image*>(graphic); image && image->GetSprite())
        if (!image->GetSprite()->opaque || image->FillAmount() < 1) return false;
    float alpha = graphic->Alpha() * canvas->color.a;
    // Groups multiply up the parents, so a single one at 0.5 is enough to keep the earlier cameras
    // drawing.
    for (const SceneObject* each = &Object(); each; each = each->Parent())
        if (const CanvasGroup* group = GetEnabled<CanvasGroup>(*each)) alpha *= group->alpha;
    const std::optional<Rect> screen = canvas->View();
    return alpha >= 1 && screen && Encloses(Object().Need<RectTransform>().WorldBounds(), *screen);
}

void Backdrop::OnLateFrame() {
    if (!Hides()) return Uncover();
    // Already in force, so the cameras are not listed twice.
    if (!covered.empty()) return;
    const Camera* own = Object().GetInParents<Canvas>()->ViewingCamera();
    if (!own) return;
    for (Camera* camera : TheStage().Cameras()) {
        if (camera == own) break;
        camera->covered = true;
        covered.emplace_back(camera);
    }
}

void Backdrop::Uncover() {
    for (const Ref<Camera>& camera : covered)
        if (camera) camera->covered = false;
    covered.clear();
}
