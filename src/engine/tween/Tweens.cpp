/*
 * Moves the playing timelines on once a frame and drops those that are over. Play puts a timeline
 * at the back of the list and returns a handle to it; Kill and OnAnimate then work through that
 * list. Nested timelines are neither advanced nor killed here, only dropped. The free functions at
 * the end go through the app's shared services.
 */
#include "engine/tween/Tweens.h"

#include "engine/time/Time.h"

Tweens::~Tweens() {
    for (const auto& timeline : playing) timeline->Release();
}

Tween Tweens::Play(std::shared_ptr<Timeline> timeline) {
    return Tween(playing.emplace_back(std::move(timeline)));
}

void Tweens::Kill(const SceneObject& owner, std::string_view tag) {
    for (const auto& timeline : playing)
        if (!timeline->nested && timeline->owner.Get() == &owner && (tag.empty() || timeline->tag == tag))
            timeline->Kill();
}

void Tweens::OnAnimate() {
    const float delta = Time::Delta(), unscaledDelta = Time::UnscaledDelta();
    // What a callback adds waits for the next frame.
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        // Bound to the timeline, not to its slot, so it stays good when a callback calls Play and
        // the vector moves its storage. The loop counts by index for the same reason.
        Timeline& timeline = *playing[i];
        if (timeline.nested || timeline.paused || timeline.IsOver()) continue;
        timeline.elapsed += (timeline.unscaled ? unscaledDelta : delta) * timeline.speed;
        timeline.Seek(timeline.elapsed);
    }
    std::erase_if(playing, [](const auto& timeline) {
        if (!timeline->nested && timeline->IsOver()) timeline->Release();
        return timeline->nested || timeline->IsOver();
    });
}

Tween DelayedCall(Owner owner, float seconds, std::function<void()> callback) {
    return App().Use<DelayedCalls>().Play(std::make_shared<Timeline>(owner, seconds)).OnComplete(std::move(callback));
}

void KillTweens(const SceneObject& owner) {
    App().Use<Tweens>().Kill(owner);
}

Tween TweenFloat(Owner owner, float from, float to, float seconds, std::function<void(float)> set) {
    return TweenTo(
        owner, [from] { return from; }, std::move(set), to, seconds);
}
