/*
 * Turns `size` and `drawMode` into one drawing call. `Bounds` uses the same transform and area as
 * the calls do, so what is drawn and what is measured agree.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/render/SpriteDrawing.h"

AUTHORABLE(SpriteRenderer);

void SpriteRenderer::Describe(Type<SpriteRenderer>& type) {
    type.Base<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size)
        .Field("drawMode", &SpriteRenderer::drawMode);
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!size) return DrawSprite(list, sprite, ToWorld(), CurrentPaint());
    if (drawMode == DrawMode::Tiled) return DrawTiled(list, sprite, ToWorld(), Area(), CurrentPaint());
    DrawSliced(list, sprite, ToWorld(), Area(), CurrentPaint());
}

Affine SpriteRenderer::ToWorld() const {
    const Affine& place = Object().ToWorld();
    return {flipX ? -place.x : place.x, flipY ? -place.y : place.y, place.origin};
}

Rect SpriteRenderer::Area() const {
    const Rect own = sprite.Bounds();
    if (!size || !sprite) return own;
    // Scaled about the pivot: a sprite from (-1, 0) to (1, 4) with a `size` of (4, 4) stretches by
    // (2, 1) and covers (-2, 0) to (2, 4).
    const Vec2 stretch = *size / own.Size();
    return {own.min * stretch, own.max * stretch};
}
