#pragma once

#include <span>
#include <string>

#include "engine/render/Material.h"
#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

class Image;
class SceneObject;

// White flashes, in game time. One always runs to its end, whatever becomes of the thing that shows the material.
namespace MyDebug {

/// Holds `value` for `delay`, then fades to nothing by `duration`.
void FlashEx(const Material& mat, float duration, float value, float delay, Ease easetype);
/// Holds `value` for half the time, then fades.
void FlashEx(Image& target, float duration, float value);
/// Fades from white. An object without a sprite renderer is left alone.
void Flash(SceneObject& target, float duration);
void Flash(Image& target, float duration);
/// White for the whole time, without a fade.
void Flash(const Material& mat, float duration);

/// Sends white copies of a widget swelling and fading outward, all together. An empty `soundname` is silent.
void HighlightMasks(std::span<const Ref<Image>> masks, float delay, float time, float scale,
                    const std::string& soundname, bool ignoreTimeScale);

}  // namespace MyDebug
