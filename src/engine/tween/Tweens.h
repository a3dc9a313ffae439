#pragma once

#include "engine/app/Application.h"
#include "engine/tween/Tween.h"

/// Plays the tweens and sequences, in the order of their making.
class Tweens : public Service {
public:
    ~Tweens() override;

    Tween Play(std::shared_ptr<Timeline> timeline);
    /// Kills what an object owns, or only that with a tag. What lies inside another's sequence is left alone.
    void Kill(const SceneObject& owner, std::string_view tag = {});
    std::span<const std::shared_ptr<Timeline>> Playing() const { return playing; }

private:
    void OnAnimate() override;

    std::vector<std::shared_ptr<Timeline>> playing;
};

/// Delayed calls are tweens that change nothing, and come after the others in a frame.
class DelayedCalls : public Tweens {};

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback);
void KillTweens(const SceneObject& owner);

/// A tween from whatever `get` gives when it starts. It ends with its owner, so the two may hold plain pointers to it.
template <class T>
Tween TweenTo(Owner owner, auto get, auto set, T to, float seconds) {
    const auto prepare = [=](bool relative) -> ChangeTimeline::Apply {
        const T from = get(), end = relative ? from + to : to;
        return [=](float share) { set(share == 1 ? end : Mix(from, end, share)); };
    };
    return App().Use<Tweens>().Play(std::make_shared<ChangeTimeline>(owner, seconds, prepare));
}

/// A tween between two numbers.
Tween TweenFloat(Owner owner, float from, float to, float seconds, std::function<void(float)> set);

/// What a tween moves: an object, one of its components, or a reference to either.
struct TweenTarget {
    TweenTarget(SceneObject& object) : object(&object) {}
    TweenTarget(const Component& component) : object(&component.Object()) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(*target) {}

    SceneObject* object;
};

// Each of these is owned by its target.

Tween Move(TweenTarget target, Vec2 to, float seconds);
Tween MoveX(TweenTarget target, float to, float seconds);
Tween MoveY(TweenTarget target, float to, float seconds);
Tween MoveLocal(TweenTarget target, Vec2 to, float seconds);
Tween MoveLocalY(TweenTarget target, float to, float seconds);
Tween Scale(TweenTarget target, Vec2 to, float seconds);
Tween Scale(TweenTarget target, float to, float seconds);
Tween ScaleX(TweenTarget target, float to, float seconds);
Tween ScaleY(TweenTarget target, float to, float seconds);
/// The local rotation, the shortest way round; a relative one turns by all of `to`.
Tween Rotate(TweenTarget target, Vec3 to, float seconds);
Tween Rotate(TweenTarget target, float to, float seconds);
