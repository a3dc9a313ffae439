/*
 * Copies the places it is given and stamps them with the frame's number, so a later frame draws
 * none of them unless they are shown again.
 */
#include "engine/render/InstanceRenderer.h"

#include "engine/render/SpriteDrawing.h"
#include "engine/time/Time.h"

AUTHORABLE(InstanceRenderer);

void InstanceRenderer::Show(const Material& look, std::span<const Affine> places) {
    SetMaterial(look);
    instances.assign(places.begin(), places.end());
    frame = Time::FrameCount();
}

std::span<const Affine> InstanceRenderer::Shown() const {
    // An old stamp hides the places without clearing them.
    return frame == Time::FrameCount() ? instances : std::span<const Affine>();
}

void InstanceRenderer::Draw(DrawList& list) {
    const Paint paint = CurrentPaint();
    for (const Affine& place : Shown()) DrawSprite(list, GetMaterial()->sprite, place, paint);
}
