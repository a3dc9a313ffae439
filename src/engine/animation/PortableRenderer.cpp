/*
 * Draws a renderer through a helper graphic when its object has a `RectTransform`, and through the
 * ordinary `Renderer` path otherwise; `OnCreate` chooses once, and both enabling methods follow
 * that choice.
 */
#include "engine/animation/PortableRenderer.h"

#include "engine/widgets/Graphic.h"

class PortableRenderer::InCanvas : public Graphic {
public:
    explicit InCanvas(PortableRenderer& renderer) : renderer(renderer) {}

    void Draw(const Brush& brush) override {
        // The graphic is a component of its own, so it has to ask whether the renderer is enabled.
        if (!renderer.IsEnabled()) return;
        Paint paint = renderer.CurrentPaint();
        paint.color = brush.Faded(paint.color * GetColor());
        renderer.DrawWith(brush.list, paint);
    }

private:
    PortableRenderer& renderer;
};

void PortableRenderer::OnCreate() {
    Renderer::OnCreate();
    isInCanvas = Object().Get<RectTransform>() != nullptr;
    if (isInCanvas) Object().Add<InCanvas>(*this);
}

void PortableRenderer::OnEnable() {
    if (!isInCanvas) Renderer::OnEnable();
}

void PortableRenderer::OnDisable() {
    if (!isInCanvas) Renderer::OnDisable();
}
