#pragma once

#include "engine/tween/Tweens.h"

/// Tweens that are described by a table of arguments, paused as a group, and stopped by their kind, which is the name
/// of the function that made them.
namespace TableTween {

struct Arguments {
    Vec3 amount{0, 0, 0};  ///< How far a shake strays on each axis at first.
    Vec2 position{0, 0};   ///< Where a move goes.
    float time = 1;
    bool islocal = false;
    Ease easetype = Ease::OutExpo;  ///< Of a move.
    std::string oncomplete;         ///< A declared operation of the object, called at the end.
};

void MoveTo(SceneObject& object, const Arguments& arguments);

/// A position shake adds to whatever else moves the object. All three end where they began.
void ShakePosition(SceneObject& object, const Arguments& arguments);
void ShakeScale(SceneObject& object, const Arguments& arguments);
void ShakeRotation(SceneObject& object, const Arguments& arguments);

/// Without a kind, all of the object's.
void Stop(const SceneObject& object, std::string_view kind = {});

/// Those that exist now; later ones play as usual.
void PauseAll();
void ResumeAll();

}  // namespace TableTween
