#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"

// Each of these is owned by its target. The anchor moves take a rectangle, or anything on an object that has one.

Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds);
Tween MoveAnchoredX(TweenTarget target, float to, float seconds);
Tween MoveAnchoredY(TweenTarget target, float to, float seconds);
Tween Resize(TweenTarget target, Vec2 to, float seconds);

Tween Fade(CanvasGroup& group, float to, float seconds);
Tween Fade(Graphic& graphic, float to, float seconds);
Tween Tint(Graphic& graphic, Color to, float seconds);
Tween Fill(Image& image, float to, float seconds);
