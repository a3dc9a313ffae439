/*
 * Gathers the renderers on the given layers into a new list and sorts it by drawing order.
 */
#include "engine/render/Stage.h"

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

std::vector<Renderer*> Stage::SeenBy(const Camera& camera) {
    return OnLayers(camera.cullingMask);
}

std::vector<Renderer*> Stage::OnLayers(LayerMask layers) {
    std::vector<Renderer*> seen;
    seen.reserve(renderers.Size());
    renderers.ForEach([&](Renderer& renderer) {
        if (layers.Has(renderer.Object().Layer())) seen.push_back(&renderer);
    });
    // The sort is not stable: renderers of equal `DrawingOrder` may change places.
    std::ranges::sort(seen, {}, &Renderer::DrawingOrder);
    return seen;
}
