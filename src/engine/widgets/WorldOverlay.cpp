/*
 * Maps the main camera's view onto its own rectangle and draws the sprites of the chosen layers
 * through that mapping.
 */
#include "engine/widgets/WorldOverlay.h"

#include "engine/render/Camera.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Stage.h"
#include "engine/widgets/RectTransform.h"

AUTHORABLE(WorldOverlay);

void WorldOverlay::Describe(Type<WorldOverlay>& type) {
    type.Base<Graphic>().Required("layers", &WorldOverlay::layers);
}

void WorldOverlay::Draw(const Brush& brush) {
    const Rect view = Camera::Main().View(), area = Rectangle().Area();
    // Read from right to left: centre the view on the origin, scale it to the rectangle, move it
    // to the rectangle's centre. With a view 16 wide and an area 1280 wide, a sprite 2 right of
    // the view's centre lands 160 right of the area's.
    const Affine fromWorld =
        brush.toWorld * Affine::From(area.Center(), 0, area.Size() / view.Size()) * Affine::From(-view.Center());
    for (const Renderer* renderer : TheStage().OnLayers(layers)) {
        if (const auto* picture = dynamic_cast<const SpriteRenderer*>(renderer))
            DrawSprite(brush.list, picture->sprite, fromWorld * picture->Object().ToWorld(), picture->CurrentPaint());
    }
}
