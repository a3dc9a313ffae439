/*
 * Runs coroutines for components: one goes to its first wait as soon as it is started, and from
 * then on that wait is counted down frame by frame until the routine is resumed.
 */
#include "engine/time/Routine.h"

#include "engine/time/Time.h"

void Routines::Start(const Component& starter, Routine routine) {
    if (!starter.Object().IsActive()) return;
    running.push_back({std::move(routine), &starter, starter, starter.Object().Deactivations()});
    running.back().Resume();
}

void Routines::Stop(const Component& starter) {
    // One of them may be the caller, so they are only freed in their turn.
    for (Running& each : running)
        if (each.starter == &starter) each.owner = {};
}

void Routines::OnAnimate() {
    for (Running& each : running) {
        // Without the frame check, a routine started earlier in this frame would already have this
        // frame's time taken off its wait.
        if (each.IsOver() || each.resumedInFrame == Time::FrameCount()) continue;
        Wait& wait = each.routine.handle.promise().wait;
        wait.seconds -= wait.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (wait.seconds <= 0) each.Resume();
    }
    running.remove_if([](const Running& each) { return each.IsOver(); });
}

bool Routines::Running::IsOver() const {
    return !owner || owner.Get()->Deactivations() != deactivations || routine.handle.done();
}

void Routines::Running::Resume() {
    resumedInFrame = Time::FrameCount();
    owner.Run([this] { routine.handle.resume(); });
}
