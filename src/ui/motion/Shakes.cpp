/*
 * Restarts shakes of scale, position and rotation in one fixed order: stop the running shake by
 * name, put the object in its rest pose, start the new one. The overloads that take an amount and
 * a time pack them into arguments and forward them, except ShakePositionLocal, which does the
 * steps itself.
 */
#include "ui/motion/Shakes.h"

#include "engine/scene/SceneObject.h"

namespace {

// Sets just these three and leaves the other arguments at their defaults.
TableTween::Arguments Plain(Vec3 amount, float time, bool islocal = false) {
    TableTween::Arguments arguments;
    arguments.amount = amount;
    arguments.time = time;
    arguments.islocal = islocal;
    return arguments;
}

}  // namespace

namespace MyDebug {

void ShakeScale(SceneObject& target, Vec3 amount, float time, Vec2 origin) {
    ShakeScale(target, Plain(amount, time), origin);
}

void ShakeScale(SceneObject& target, const TableTween::Arguments& hash, Vec2 origin) {
    // Comes before the pose is set, since a shake still running could write over it.
    TableTween::Stop(target, "ShakeScale");
    target.SetLocalScale(origin);
    TableTween::ShakeScale(target, hash);
}

void ShakePosition(SceneObject& target, Vec3 amount, float time, Vec2 origin) {
    ShakePosition(target, Plain(amount, time), origin);
}

void ShakePosition(SceneObject& target, const TableTween::Arguments& hash, Vec2 origin) {
    TableTween::Stop(target, "ShakePosition");
    // A world position whatever hash.islocal says; that flag only reaches the shake.
    target.SetPosition(origin);
    TableTween::ShakePosition(target, hash);
}

void ShakePositionLocal(SceneObject& target, Vec3 amount, float time, Vec2 origin) {
    // The same name as in ShakePosition, so a local shake replaces a world one and the other way
    // round.
    TableTween::Stop(target, "ShakePosition");
    target.SetLocalPosition(origin);
    TableTween::ShakePosition(target, Plain(amount, time, true));
}

void ShakeRotation(SceneObject& target, Vec3 amount, float time, Vec3 origin) {
    ShakeRotation(target, Plain(amount, time), origin);
}

void ShakeRotation(SceneObject& target, const TableTween::Arguments& hash, Vec3 origin) {
    TableTween::Stop(target, "ShakeRotation");
    target.SetRotation(origin);
    TableTween::ShakeRotation(target, hash);
}

}  // namespace MyDebug
