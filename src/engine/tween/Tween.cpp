/*
 * Builds sequences: tweens, pauses and callbacks are put into one timeline, which is handed over
 * for playing as soon as it is made.
 */
#include "engine/tween/Tweens.h"

Sequence::Sequence(Owner owner) {
    timeline = std::make_shared<SequenceTimeline>(owner);
    App().Use<Tweens>().Play(timeline);
}

Sequence Sequence::Join(const Tween& tween) const {
    return Insert(timeline ? Entries().joinAt : 0, tween);
}

Sequence Sequence::Insert(float at, const Tween& tween) const {
    if (IsActive() && tween) {
        Entries().Insert(at, tween.timeline);
        Entries().joinAt = at;
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    return IsActive() ? Append(Tween(std::make_shared<Timeline>(timeline->owner, seconds))) : *this;
}

Sequence Sequence::InsertCallback(float at, std::function<void()> callback) const {
    if (!IsActive()) return *this;
    // With no length, it completes as soon as it is reached, which runs the callback. `joinAt`
    // stays as it was, so a later `Join` still goes beside the last tween or pause.
    const auto moment = std::make_shared<Timeline>(timeline->owner, 0);
    moment->onComplete = std::move(callback);
    Entries().Insert(at, moment);
    return *this;
}
