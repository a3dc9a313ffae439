/*
 * Sets a material's flash strength at once and lets a tween bring it back to zero. Every overload
 * ends in the first FlashEx, which differs per caller only in strength, hold time and easing. The
 * tween belongs to the persistent game manager and captures its own copy of the material handle,
 * so it needs neither the sprite nor the image afterwards.
 */
#include "run/effects/Flashes.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Image.h"
#include "run/flow/GameManager.h"

namespace {

/// Outlives whatever shows the material: a flash that ended with a pooled object would leave it white.
Owner Keeper() {
    return GameManager::Instance();
}

}  // namespace

namespace MyDebug {

void FlashEx(const Material& mat, float duration, float value, float delay, Ease easetype) {
    mat->flashAmount = value;
    TweenFloat(Keeper(), value, 0, duration - delay, [mat](float amount) { mat->flashAmount = amount; })
        .Delay(delay)
        .Ease(easetype);
}

void FlashEx(Image& target, float duration, float value) {
    FlashEx(target.GetMaterial(), duration, value, duration / 2, Ease::OutQuad);
}

void Flash(SceneObject& target, float duration) {
    if (auto* renderer = target.Get<SpriteRenderer>()) FlashEx(renderer->GetMaterial(), duration, 1, 0, Ease::OutQuad);
}

void Flash(Image& target, float duration) {
    FlashEx(target.GetMaterial(), duration, 1, 0, Ease::OutQuad);
}

void Flash(const Material& mat, float duration) {
    // The delay equals the duration, so the tween itself has zero length: with 0.2 the material
    // stays at 1 for 0.2 seconds and then drops straight to 0.
    FlashEx(mat, duration, 1, duration, Ease::Linear);
}

}  // namespace MyDebug
