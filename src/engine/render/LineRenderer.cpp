/*
 * Draws a stroke between each two neighbouring points, so fewer than two points draw nothing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/SpriteDrawing.h"

AUTHORABLE(LineRenderer);

void LineRenderer::Describe(Type<LineRenderer>& type) {
    type.Base<Renderer>()
        .Field("points", &LineRenderer::points)
        .Field("width", &LineRenderer::width)
        .Field("sprite", &LineRenderer::sprite);
}

void LineRenderer::SetPoint(std::size_t index, Vec2 point) {
    // A gap is filled with the new point: index 3 on an empty list makes four equal points.
    if (index >= points.size()) points.resize(index + 1, point);
    points[index] = point;
}

void LineRenderer::Draw(DrawList& list) {
    const Rect stroke{{-0.5f, 0}, {0.5f, 1}};
    const float thickness = width * Object().WorldScale().x;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 along = points[i] - points[i - 1];
        // Only the direction across is normalized, so length leaves the width alone: from (0, 0)
        // to (0, 2) at thickness 0.1, x runs from -0.05 to 0.05 and y from 0 to 2.
        const Affine toWorld{Normalized({along.y, -along.x}) * thickness, along, points[i - 1]};
        sprite ? DrawStretched(list, sprite, toWorld, stroke, CurrentPaint())
               : list.Fill(toWorld, stroke, CurrentPaint());
    }
}
