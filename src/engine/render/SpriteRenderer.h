#pragma once

#include "engine/render/Renderer.h"

/// Shows a sprite with its pivot at the object's position.
class SpriteRenderer : public Renderer {
public:
    /// How a sprite fills `size`. One without slices is simply stretched by `Sliced`.
    enum class DrawMode { Sliced, Tiled };

    static void Describe(Type<SpriteRenderer>& type);

    void Draw(DrawList& list) override;
    /// The sprite's rectangle in the world.
    Rect Bounds() const { return ToWorld().Bounds(Area()); }

    Sprite sprite;
    bool flipX = false, flipY = false;  ///< About the pivot.
    std::optional<Vec2> size;           ///< Without one, the sprite has its own.
    DrawMode drawMode = DrawMode::Sliced;

private:
    Affine ToWorld() const;
    Rect Area() const;
};
