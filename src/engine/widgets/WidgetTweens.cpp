/*
 * Builds tweens for widget properties by handing TweenTo a getter, a setter and the target that
 * owns the tween. TweenProperty serves properties with a matching pair of methods, MoveAlong a
 * single axis of the position, and the CanvasGroup fade a plain field.
 */
#include "engine/widgets/WidgetTweens.h"

namespace {

// Value is deduced from the getter, the setter and `to` alike, so the three must agree exactly on
// the type. The bound functions hold the target's address and not a copy, so they must not be
// called once it is gone.
template <class Target, class Class, class Value>
Tween TweenProperty(Target& target, Value (Class::*get)() const, void (Class::*set)(Value), Value to, float seconds) {
    return TweenTo(target, std::bind_front(get, &target), std::bind_front(set, &target), to, seconds);
}

Tween MoveAlong(int axis, RectTransform& rectangle, float to, float seconds) {
    const auto get = [axis, &rectangle] { return rectangle.AnchoredPosition()[axis]; };
    // Reads the position anew at each step and replaces one coordinate. A tween along X and
    // another along Y can therefore run on the same rectangle together, where writing back a
    // remembered position would undo the other's movement.
    const auto set = [axis, &rectangle](float value) {
        Vec2 position = rectangle.AnchoredPosition();
        position[axis] = value;
        rectangle.SetAnchoredPosition(position);
    };
    return TweenTo(rectangle, get, set, to, seconds);
}

}  // namespace

Tween MoveAnchored(TweenTarget target, Vec2 to, float seconds) {
    return TweenProperty(target.object->Need<RectTransform>(), &RectTransform::AnchoredPosition,
                         &RectTransform::SetAnchoredPosition, to, seconds);
}

Tween MoveAnchoredX(TweenTarget target, float to, float seconds) {
    return MoveAlong(0, target.object->Need<RectTransform>(), to, seconds);
}

Tween MoveAnchoredY(TweenTarget target, float to, float seconds) {
    return MoveAlong(1, target.object->Need<RectTransform>(), to, seconds);
}

Tween Resize(TweenTarget target, Vec2 to, float seconds) {
    return TweenProperty(target.object->Need<RectTransform>(), &RectTransform::Size, &RectTransform::SetSize, to,
                         seconds);
}

Tween Fade(CanvasGroup& group, float to, float seconds) {
    // Alpha is a public field here, with no methods to bind, so two lambdas stand in for them.
    const auto get = [&group] { return group.alpha; };
    const auto set = [&group](float alpha) { group.alpha = alpha; };
    return TweenTo(group, get, set, to, seconds);
}

Tween Fade(Graphic& graphic, float to, float seconds) {
    return TweenProperty(graphic, &Graphic::Alpha, &Graphic::SetAlpha, to, seconds);
}

Tween Tint(Graphic& graphic, Color to, float seconds) {
    return TweenProperty(graphic, &Graphic::GetColor, &Graphic::SetColor, to, seconds);
}

Tween Fill(Image& image, float to, float seconds) {
    return TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, to, seconds);
}
