#pragma once

#include "engine/render/Renderer.h"
#include "engine/tween/Tweens.h"

/// A tween of a renderer's alpha, owned by the renderer.
inline Tween Fade(Renderer& renderer, float to, float seconds) {
    float* alpha = &renderer.color.a;
    return TweenTo(
        renderer, [=] { return *alpha; }, [=](float value) { *alpha = value; }, to, seconds);
}

/// A tween of a renderer's whole colour, owned by the renderer.
inline Tween Tint(Renderer& renderer, Color to, float seconds) {
    Color* color = &renderer.color;
    return TweenTo(
        renderer, [=] { return *color; }, [=](Color value) { *color = value; }, to, seconds);
}
