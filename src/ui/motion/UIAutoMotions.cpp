/*
 * Builds endless tweens for interface elements, started from the pose that OnCreate saved. Each
 * Play first resets the one property it animates, then gives a single pass to Endless, which adds
 * ease, delay, looping and real time. UIAutoScaleEx instead loops a sequence of its own.
 */
#include "ui/motion/UIAutoMotions.h"

#include "engine/widgets/WidgetTweens.h"

AUTHORABLE(UIAutoMove);
AUTHORABLE(UIAutoMoveX);
AUTHORABLE(UIAutoMoveY);
AUTHORABLE(UIAutoRotate);
AUTHORABLE(UIAutoScale);
AUTHORABLE(UIAutoScaleEx);

void UIAutoMotion::Describe(Type<UIAutoMotion>& type) {
    type.Base<IdleMotion>().Field("delay", &UIAutoMotion::delay);
}

void UIAutoMotion::OnCreate() {
    // Only the moving kinds need a RectTransform, so rotation and scale work on objects without
    // one.
    if (const auto* rectangle = Object().Get<RectTransform>()) defaultPos = rectangle->AnchoredPosition();
    defaultRot = Object().LocalRotation();
    defaultScale = Object().LocalScale();
}

Tween UIAutoMotion::Endless(Tween pass, LoopType loopType) const {
    return pass.Ease(ease).Delay(delay).Loops(-1, loopType).Unscaled();
}

RectTransform& UIAutoMotion::AtRest() const {
    auto& rectangle = Object().Need<RectTransform>();
    // A tween killed midway leaves the element displaced. The moves are relative, so without this
    // reset each new enable would add to that offset.
    rectangle.SetAnchoredPosition(defaultPos);
    return rectangle;
}

Tween UIAutoMove::Play() {
    return Endless(MoveAnchored(AtRest(), to, time).Relative(), LoopType::Restart);
}

Tween UIAutoMoveX::Play() {
    return Endless(MoveAnchoredX(AtRest(), toX, time).Relative(), loopType);
}

Tween UIAutoMoveY::Play() {
    return Endless(MoveAnchoredY(AtRest(), toY, time).Relative());
}

Tween UIAutoRotate::Play() {
    Object().SetLocalRotation(defaultRot);
    return Endless(Rotate(*this, to, time).Relative());
}

Tween UIAutoScale::Play() {
    Object().SetLocalScale(defaultScale);
    return Endless(Scale(*this, to, time));
}

Tween UIAutoScaleEx::Play() {
    Object().SetLocalScale(defaultScale);
    // With delay 2 and time 1, the scale grows from second 2 to 3, is back at rest by 3.3, then
    // come the small bounce to 1.05 and a pause. The delay lies inside the sequence, so each loop
    // repeats it.
    return NewSequence()
        .Unscaled()
        .Insert(delay, Scale(*this, to, time).Ease(ease))
        .Append(Scale(*this, defaultScale, 0.3f).Ease(ease))
        .Append(Scale(*this, 1.05f, 0.03f).Ease(Ease::Linear).Yoyo(2))
        .AppendInterval(0.3f)
        .Loops(-1);
}
