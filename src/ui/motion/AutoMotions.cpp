/*
 * Builds the there-and-back tweens that IdleMotion starts on enable and kills on disable, with
 * time and ease taken from that base.
 */
#include "ui/motion/AutoMotions.h"

#include "engine/render/RendererTweens.h"
#include "engine/render/SpriteRenderer.h"

AUTHORABLE(AutoAlpha);
AUTHORABLE(AutoMoveY);
AUTHORABLE(AutoScale);

void AutoAlpha::Describe(Type<AutoAlpha>& type) {
    type.Base<IdleMotion>().Required("sr", &AutoAlpha::sr).Field("to", &AutoAlpha::to);
}

Tween AutoAlpha::Play() {
    return Fade(*sr, to, time).Ease(ease).Yoyo();
}

void AutoMoveY::Describe(Type<AutoMoveY>& type) {
    type.Base<IdleMotion>().Field("toY", &AutoMoveY::toY);
}

Tween AutoMoveY::Play() {
    // Relative makes toY an offset: from y 2 with toY 0.5, the object swings between 2 and 2.5.
    return MoveY(*this, toY, time).Relative().Ease(ease).Yoyo();
}

void AutoScale::Describe(Type<AutoScale>& type) {
    type.Base<IdleMotion>().Field("toScale", &AutoScale::toScale);
}

Tween AutoScale::Play() {
    // Without Relative, toScale is the end scale itself, not an amount added to the present one.
    return Scale(*this, toScale, time).Ease(ease).Yoyo();
}
