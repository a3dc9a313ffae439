#pragma once

#include "engine/scene/Behaviour.h"

class Image;
class Label;

// How the home scene's menus draw the eye.

/// Flares highlights once, silently.
void PulseMasks(std::span<const Ref<Image>> masks);

/// Answers a tap on something locked: buzzes, and blinks the text that says what it takes. Complete the tween before
/// blinking the same text again, or that stays red.
Tween PointOutCondition(Label& condition);
