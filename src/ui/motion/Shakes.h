#pragma once

#include "engine/base/Math.h"
#include "engine/tween/TableTween.h"

class SceneObject;

// Each stops the object's running shake of its kind and starts again from the rest pose `origin`, so none can drift.
namespace MyDebug {

void ShakeScale(SceneObject& target, Vec3 amount, float time, Vec2 origin);
void ShakeScale(SceneObject& target, const TableTween::Arguments& hash, Vec2 origin);
/// From a place in the world.
void ShakePosition(SceneObject& target, Vec3 amount, float time, Vec2 origin);
void ShakePosition(SceneObject& target, const TableTween::Arguments& hash, Vec2 origin);
void ShakePositionLocal(SceneObject& target, Vec3 amount, float time, Vec2 origin);
/// From a rotation in the world.
void ShakeRotation(SceneObject& target, Vec3 amount, float time, Vec3 origin);
void ShakeRotation(SceneObject& target, const TableTween::Arguments& hash, Vec3 origin);

}  // namespace MyDebug
