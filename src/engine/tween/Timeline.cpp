/*
 * Turns a time into a state: `Seek` takes off the delay, starts the timeline once, and has `Show`
 * bring about each pass. A change hands its eased share to a function, while a sequence seeks its
 * children, forward or back. Callbacks can end a timeline midway, so `IsOver` is asked again along
 * the way.
 */
#include "engine/tween/Timeline.h"

void Timeline::Seek(float time) {
    time -= delay;
    if (IsOver() || (time < 0 && !started)) return;
    if (!started) {
        started = true;
        Run(onStart);
        if (IsOver()) return;
        Begin();
    }

    ShowPasses(time);
    Run(onUpdate);
    if (IsOver()) return;  // A callback may have completed it already.

    const bool wasCompleted = completed;
    // Winding back clears this, so a nested timeline can complete again on the next pass.
    completed = time >= LoopedDuration();
    if (completed && !wasCompleted) Run(onComplete);
}

void Timeline::ShowPasses(float time) {
    const float length = Duration();
    const bool atEnd = time >= LoopedDuration();
    const bool hasPasses = time > 0 && length > 0 && length < forever;
    const int due = atEnd ? std::max(loops - 1, 0) : hasPasses ? static_cast<int>(time / length) : 0;
    const auto goesBack = [this] { return loopType == LoopType::Yoyo && pass % 2 == 1; };

    // Every pass is played to its end, so that a long frame skips no callback.
    for (; pass < due && !IsOver(); ++pass) {
        // A yoyo of length 2 with 3 loops, sought from 0 to 5, shows 2, then -1 for the way back,
        // then 1 in its third pass.
        Show(goesBack() ? -1 : length);
        if (loopType == LoopType::Restart && !IsOver()) Show(-1);
    }
    pass = due;

    const float within = atEnd ? length : hasPasses ? std::max(time - length * static_cast<float>(pass), 0.0f) : time;
    if (!IsOver()) Show(goesBack() ? length - within : within);
}

void Timeline::Run(const std::function<void()>& callback) const {
    // A copy, since a callback may replace itself.
    if (callback && !killed) owner.Run(std::function(callback));
}

void Timeline::Release() {
    onStart = onUpdate = onComplete = nullptr;
}

void ChangeTimeline::Begin() {
    owner.Run([this] { apply = prepare(relative); });
}

void ChangeTimeline::Show(float time) {
    // The end is tested before the division, so a length of 0 gives 1 and not 0 / 0.
    const float share = time < 0 ? 0 : time >= Duration() ? 1 : time / Duration();
    if (apply) owner.Run([&] { apply(easing(share)); });
}

void ChangeTimeline::Release() {
    Timeline::Release();
    prepare = nullptr;
    apply = nullptr;
}

void SequenceTimeline::Insert(float at, std::shared_ptr<Timeline> child) {
    child->nested = true;
    Entry entry{std::max(at, 0.0f), std::move(child)};
    // Children with the same start keep the order they were added in. The start includes the
    // child's delay, so that must be set before.
    const auto place = std::ranges::upper_bound(entries, entry.Start(), {}, &Entry::Start);
    entries.insert(place, std::move(entry));
}

float SequenceTimeline::Duration() const {
    float end = 0;
    for (const Entry& entry : entries) end = std::max(end, entry.End());
    return end;
}

void SequenceTimeline::Show(float time) {
    // By index and by copy, since a callback may add to the sequence.
    if (time >= shown) {
        for (std::size_t i = 0; i < entries.size() && !IsOver(); ++i)
            if (entries[i].Start() <= time && !entries[i].child->IsCompleted()) Entry(entries[i]).Seek(time);
    } else {
        // Last to first, so that of two tweens on one value the earlier one writes last. Callbacks
        // of no length are reset too: one at 1 is sought to -0.5 when the time falls to 0.5.
        for (std::size_t i = entries.size(); i-- > 0;)
            if (entries[i].Start() <= shown && entries[i].End() > time) Entry(entries[i]).Seek(time);
    }
    shown = time;
}

void SequenceTimeline::Kill() {
    Timeline::Kill();
    for (const Entry& entry : entries) entry.child->Kill();
}

void SequenceTimeline::Release() {
    Kill();
    Timeline::Release();
    for (const Entry& entry : entries) entry.child->Release();
}
