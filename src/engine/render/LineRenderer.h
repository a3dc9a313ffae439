#pragma once

#include "engine/render/Renderer.h"

/// Straight strokes from point to point. The object's x scale multiplies their width.
class LineRenderer : public Renderer {
public:
    static void Describe(Type<LineRenderer>& type);

    void Draw(DrawList& list) override;
    /// Adds points as needed.
    void SetPoint(std::size_t index, Vec2 point);

    std::vector<Vec2> points;  ///< In the world.
    float width = 0.1f;
    Sprite sprite;  ///< Stretched over each stroke, its bottom at the start. Without one the strokes are plain.
};
