/*
 * Makes moves and shakes from a table of arguments and marks each with its kind as a tag. Stopping
 * and pausing find the tweens by that tag later, so a new kind must be added to `kinds` as well.
 * The shakes share one source of fading random offsets and differ in how they put an offset on the
 * object.
 */
#include "engine/tween/TableTween.h"

#include <utility>

namespace TableTween {
namespace {

constexpr std::string_view kinds[] = {"MoveTo", "ShakePosition", "ShakeScale", "ShakeRotation"};

void Finish(const Tween& tween, std::string_view kind, SceneObject& object, const Arguments& arguments) {
    tween.Tag(kind);
    if (!arguments.oncomplete.empty()) tween.OnComplete([&object, name = arguments.oncomplete] { object.Call(name); });
}

/// Gives `show` a new random offset in every frame that time moves, shrinking to nothing.
Tween Jitter(SceneObject& object, const Arguments& arguments, std::function<void(Vec3)> show) {
    const auto lastReach = std::make_shared<float>(1);
    const auto draw = [amount = arguments.amount, show = std::move(show), lastReach](float reach) {
        // An unchanged reach means that the tween has not moved on, so the object holds still. The
        // last reach is 0, which brings the offset to zero.
        if (std::exchange(*lastReach, reach) == reach) return;
        Vec3 offset = amount * reach;
        for (int axis = 0; axis < 3; ++axis) offset[axis] *= Chance().Range(-1.0f, 1.0f);
        show(offset);
    };
    return TweenFloat(object, 1, 0, arguments.time, draw).Ease(Ease::Linear);
}

void SetPaused(bool paused) {
    for (const auto& timeline : App().Use<Tweens>().Playing())
        if (std::ranges::count(kinds, timeline->tag) > 0) timeline->paused = paused;
}

}  // namespace

void MoveTo(SceneObject& object, const Arguments& arguments) {
    Stop(object, "MoveTo");
    const Tween move = (arguments.islocal ? MoveLocal : Move)(object, arguments.position, arguments.time);
    Finish(move.Ease(arguments.easetype), "MoveTo", object, arguments);
}

void ShakePosition(SceneObject& object, const Arguments& arguments) {
    const auto show = [&object, local = arguments.islocal, applied = Vec2(0, 0)](Vec3 offset) mutable {
        // Moves by the difference only: with 0.3 applied and -0.1 drawn, the step is -0.4. The
        // steps add up to the latest offset, so they cancel out at the end and other movement is
        // kept.
        const Vec2 step = Vec2(offset) - std::exchange(applied, Vec2(offset));
        local ? object.SetLocalPosition(object.LocalPosition() + step) : object.Translate(step);
    };
    Finish(Jitter(object, arguments, show), "ShakePosition", object, arguments);
}

void ShakeScale(SceneObject& object, const Arguments& arguments) {
    // Unlike a position shake, this writes `rest` plus the offset, so it overrides other changes
    // of the scale while it runs.
    const auto show = [&object, rest = object.LocalScale()](Vec3 offset) { object.SetLocalScale(rest + Vec2(offset)); };
    Finish(Jitter(object, arguments, show), "ShakeScale", object, arguments);
}

void ShakeRotation(SceneObject& object, const Arguments& arguments) {
    const auto show = [&object, rest = object.LocalRotation()](Vec3 offset) { object.SetLocalRotation(rest + offset); };
    Finish(Jitter(object, arguments, show), "ShakeRotation", object, arguments);
}

void Stop(const SceneObject& object, std::string_view kind) {
    // An unlisted kind matches nothing, and an empty one still leaves the object's tweens with
    // other tags alone.
    for (const std::string_view each : kinds)
        if (kind.empty() || kind == each) App().Use<Tweens>().Kill(object, each);
}

void PauseAll() {
    SetPaused(true);
}
void ResumeAll() {
    SetPaused(false);
}

}  // namespace TableTween
