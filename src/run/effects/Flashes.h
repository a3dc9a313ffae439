#pragma once

#include "engine/render/Material.h"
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

}  // namespace MyDebug
