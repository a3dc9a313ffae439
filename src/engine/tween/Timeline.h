#pragma once

#include <functional>
#include <limits>

#include "engine/scene/Owner.h"
#include "engine/tween/Ease.h"

enum class LoopType { Restart, Yoyo };

/// What tweens and sequences share: a stretch of time that can be delayed, looped and sought. Game code holds one
/// through a `Tween` or a `Sequence`. On its own it is a pause with callbacks.
class Timeline {
public:
    static constexpr float forever = std::numeric_limits<float>::infinity();

    Timeline(Owner owner, float duration) : owner(owner), duration(std::max(duration, 0.0f)) {}
    virtual ~Timeline() = default;

    /// One pass.
    virtual float Duration() const { return duration; }
    /// All passes, without the delay.
    float LoopedDuration() const { return loops < 0 ? forever : Duration() * static_cast<float>(loops); }

    bool IsOver() const { return killed || !owner || (completed && !nested); }
    bool IsCompleted() const { return completed; }

    /// Shows the state `time` after the timeline's beginning, the delay included, and runs the callbacks on the way.
    void Seek(float time);
    virtual void Kill() { killed = true; }
    /// Lets go of the callbacks, which may hold handles to this very timeline.
    virtual void Release();

    Owner owner;
    std::string tag;
    Easing easing;
    float delay = 0;
    float speed = 1;
    float elapsed = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;
    bool relative = false;
    bool paused = false;
    bool nested = false;  ///< A sequence plays it.
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

protected:
    virtual void Begin() {}
    /// The state at a time within one pass; below 0 means before it.
    virtual void Show(float /*time*/) {}

private:
    void Run(const std::function<void()>& callback) const;
    void ShowPasses(float time);

    float duration;
    int pass = 0;
    bool started = false;
    bool completed = false;
    bool killed = false;
};

/// Changes something by the eased share of its time. A change that throws is logged, and the tween still ends.
class ChangeTimeline final : public Timeline {
public:
    using Apply = std::function<void(float share)>;
    /// Reads the start value when the tween starts.
    using Prepare = std::function<Apply(bool relative)>;

    ChangeTimeline(Owner owner, float duration, Prepare prepare)
        : Timeline(owner, duration), prepare(std::move(prepare)) {}

private:
    void Begin() override;
    void Show(float time) override;
    void Release() override;

    Prepare prepare;
    Apply apply;
};

/// Plays other timelines at their times.
class SequenceTimeline final : public Timeline {
public:
    explicit SequenceTimeline(Owner owner) : Timeline(owner, 0) {}

    void Insert(float at, std::shared_ptr<Timeline> child);
    float Duration() const override;

    /// Where the last tween was put, and so where a join goes.
    float joinAt = 0;

private:
    struct Entry {
        float at;
        std::shared_ptr<Timeline> child;

        float Start() const { return at + child->delay; }
        float End() const { return Start() + child->LoopedDuration(); }
        void Seek(float time) const { child->Seek(time >= End() ? forever : time - at); }
    };

    void Show(float time) override;
    void Kill() override;
    void Release() override;

    std::vector<Entry> entries;  ///< By their start.
    float shown = -1;
};
