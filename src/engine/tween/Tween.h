#pragma once

#include "engine/tween/Timeline.h"

/// The handle that `Tween` and `Sequence` have in common. It is cheap to copy, need not be kept, and does nothing when
/// it is empty or its tween is over. What it plays starts at the next tween update, so it can be set up until then.
template <class Self>
class Playback {
public:
    /// Waits once, before the first pass.
    Self Delay(float seconds) const { return Set(&Timeline::delay, seconds); }
    /// Below 0 is for ever. Each leg of a yoyo is one loop.
    Self Loops(int count, LoopType type = LoopType::Restart) const {
        Set(&Timeline::loopType, type);
        return Set(&Timeline::loops, count);
    }
    Self Yoyo(int legs = -1) const { return Loops(legs, LoopType::Yoyo); }
    /// Runs through pauses and slow motion. Inside a sequence, that sequence decides this and the speed.
    Self Unscaled(bool value = true) const { return Set(&Timeline::unscaled, value); }
    Self Speed(float factor) const { return Set(&Timeline::speed, factor); }
    /// A name to stop it by.
    Self Tag(std::string_view tag) const { return Set(&Timeline::tag, std::string(tag)); }

    /// Each replaces an earlier callback of its kind. `OnStart` comes after the delay, before the start value is read.
    Self OnStart(std::function<void()> callback) const { return Set(&Timeline::onStart, std::move(callback)); }
    Self OnUpdate(std::function<void()> callback) const { return Set(&Timeline::onUpdate, std::move(callback)); }
    Self OnComplete(std::function<void()> callback) const { return Set(&Timeline::onComplete, std::move(callback)); }

    /// Whether it has been given a tween, over or not.
    explicit operator bool() const { return timeline != nullptr; }
    /// Not over, though it may be paused or not yet begun.
    bool IsActive() const { return timeline && !timeline->IsOver() && !timeline->IsCompleted(); }
    bool IsPlaying() const { return IsActive() && !timeline->paused; }
    /// With its loops, without its delay.
    float Duration() const { return timeline ? timeline->LoopedDuration() : 0; }
    float Elapsed() const { return timeline ? timeline->elapsed : 0; }

    void Pause() const { Set(&Timeline::paused, true); }
    void Resume() const { Set(&Timeline::paused, false); }
    /// Stops it where it stands. It does not complete.
    void Kill() const {
        if (timeline) timeline->Kill();
    }
    /// Jumps to the end now, with every callback on the way. An endless one is left alone.
    void Complete() const {
        if (IsActive() && Duration() < Timeline::forever) std::shared_ptr(timeline)->Seek(Timeline::forever);
    }

protected:
    template <class Value>
    Self Set(Value Timeline::*setting, Value value) const {
        if (timeline && !timeline->IsOver()) *timeline.*setting = std::move(value);
        return static_cast<const Self&>(*this);
    }

    std::shared_ptr<Timeline> timeline;
};

/// "engine/tween/Tweens.h" makes them.
class Tween : public Playback<Tween> {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<Timeline> value) { timeline = std::move(value); }

    /// The default is `OutQuad`.
    Tween Ease(Easing easing) const { return Set(&Timeline::easing, std::move(easing)); }
    /// Goes by the target value, from wherever it starts.
    Tween Relative(bool value = true) const { return Set(&Timeline::relative, value); }

private:
    friend class Sequence;
};

/// Tweens and callbacks on one timeline. Set a tween up before adding it. An empty sequence completes at its first
/// update. A tween whose own target is gone is left out, and the rest plays on.
class Sequence : public Playback<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(Owner owner);
    operator Tween() const { return Tween(timeline); }

    /// After all that it holds so far.
    Sequence Append(const Tween& tween) const { return Insert(End(), tween); }
    /// Where the previous tween was put.
    Sequence Join(const Tween& tween) const;
    Sequence Insert(float at, const Tween& tween) const;

    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const { return InsertCallback(End(), std::move(callback)); }
    Sequence InsertCallback(float at, std::function<void()> callback) const;

private:
    float End() const { return timeline ? timeline->Duration() : 0; }
    SequenceTimeline& Entries() const { return static_cast<SequenceTimeline&>(*timeline); }
};
