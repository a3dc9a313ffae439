/*
 * Makes the tweens that move, scale and turn an object. A move or scale picks one of three
 * channels, which wraps its getter and setter into the functions that `TweenTo` takes, for the
 * whole vector or one axis. Rotation builds its own timeline, because it must first turn the
 * target into an angle to go by.
 */
#include "engine/tween/Tweens.h"

namespace {

/// One of an object's vectors.
struct Channel {
    Vec2 (SceneObject::*get)() const;
    void (SceneObject::*set)(Vec2);

    Tween To(TweenTarget target, Vec2 to, float seconds) const {
        const auto read = [object = target.object, get = get] { return (object->*get)(); };
        const auto write = [object = target.object, set = set](Vec2 value) { (object->*set)(value); };
        return TweenTo(*target.object, read, write, to, seconds);
    }

    /// Leaves the other axis to whatever else moves it.
    Tween AxisTo(TweenTarget target, int axis, float to, float seconds) const {
        const auto read = [object = target.object, get = get, axis] { return (object->*get)()[axis]; };
        const auto write = [object = target.object, channel = *this, axis](float value) {
            // The vector is read afresh for each write: if y has become 3 meanwhile, writing x = 5
            // sets (5, 3). So `MoveX` and `MoveY` can run together on one object.
            Vec2 vector = (object->*channel.get)();
            vector[axis] = value;
            (object->*channel.set)(vector);
        };
        return TweenTo(*target.object, read, write, to, seconds);
    }
};

constexpr Channel position{&SceneObject::Position, &SceneObject::SetPosition};
constexpr Channel localPosition{&SceneObject::LocalPosition, &SceneObject::SetLocalPosition};
constexpr Channel scale{&SceneObject::LocalScale, &SceneObject::SetLocalScale};

}  // namespace

Tween Move(TweenTarget target, Vec2 to, float seconds) {
    return position.To(target, to, seconds);
}
Tween MoveX(TweenTarget target, float to, float seconds) {
    return position.AxisTo(target, 0, to, seconds);
}
Tween MoveY(TweenTarget target, float to, float seconds) {
    return position.AxisTo(target, 1, to, seconds);
}
Tween MoveLocal(TweenTarget target, Vec2 to, float seconds) {
    return localPosition.To(target, to, seconds);
}
Tween MoveLocalY(TweenTarget target, float to, float seconds) {
    return localPosition.AxisTo(target, 1, to, seconds);
}
Tween Scale(TweenTarget target, Vec2 to, float seconds) {
    return scale.To(target, to, seconds);
}
Tween Scale(TweenTarget target, float to, float seconds) {
    return scale.To(target, {to, to}, seconds);
}
Tween ScaleX(TweenTarget target, float to, float seconds) {
    return scale.AxisTo(target, 0, to, seconds);
}
Tween ScaleY(TweenTarget target, float to, float seconds) {
    return scale.AxisTo(target, 1, to, seconds);
}

Tween Rotate(TweenTarget target, Vec3 to, float seconds) {
    const auto prepare = [object = target.object, to](bool relative) -> ChangeTimeline::Apply {
        // Read when the tween starts, after its delay, so the turn begins from where the object is
        // by then.
        const Vec3 from = object->LocalRotation();
        const Vec3 shortest{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
        // A relative turn is used as given, so 360 goes full circle: from 90 it passes 270 at
        // share 0.5 and ends at 450. Otherwise each axis goes by the `DeltaAngle` from start to
        // target.
        return [object, from, turn = relative ? to : shortest](float share) {
            object->SetLocalRotation(from + turn * share);
        };
    };
    return App().Use<Tweens>().Play(std::make_shared<ChangeTimeline>(*target.object, seconds, prepare));
}

Tween Rotate(TweenTarget target, float to, float seconds) {
    // x and y are targets too: an absolute turn aims them at 0, and a relative one leaves them as
    // they are.
    return Rotate(target, Vec3(0, 0, to), seconds);
}
