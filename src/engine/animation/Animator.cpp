/*
 * Plays a graph of keyframed states on the object's channels. Each frame Animate moves the state's
 * clock on, invokes the events it passed, takes at most one transition and then poses if something
 * changed. Methods call Current before they touch the progress, since that is where a deactivation
 * takes effect. The graph is only read; its tracks and events refer by index to this object's
 * channels and calls.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/animator/StateGraph.h"
#include "engine/base/Log.h"

AUTHORABLE(Animator);

void Animator::Describe(Type<Animator>& type) {
    type.Base<Component>()
        .Required("states", &Animator::graph)
        .Field("speed", &Animator::speed)
        .Field("unscaledTime", &Animator::unscaledTime)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("SetBool", &Animator::SetBool)
        .Operation("SetFloat", &Animator::SetFloat)
        .Operation("Play", &Animator::PlayFromStart);
}

void Animator::Loaded(const Node&) {
    for (const Node& call : graph->calls) calls.push_back(Read<EventList>(call, &Object()));
    BindChannels();
}

void Animator::Play(std::string_view state, float normalizedTime) {
    const auto index = graph->Find(state);
    if (!index) return Log::Error("{}: the animator has no state {}", Object().Path(), state);
    const StateGraph::State& next = graph->states[*index];
    // With a length of 2, a share of 1.25 starts a looping state at 0.5 and any other at its end,
    // 2.
    Enter(*index, next.length * (next.loop ? Repeat(normalizedTime, 1) : Clamp01(normalizedTime)));
    // Before the first pose the channels have only their binding from loading, so posing is left
    // to OnEnable.
    if (IsLive() && posedState) Pose();
}

const std::string& Animator::StateName() {
    return graph->states[Current().state].name;
}

float Animator::NormalizedTime() {
    const float length = graph->states[Current().state].length;
    return length > 0 ? progress.time / length : 1;
}

void Animator::OnEnable() {
    TheAnimations().poses.Add(*this);
    // The binding at loading only checked the names: rectangles had not taken their places then.
    if (!posedState) BindChannels();
    Pose();
}

void Animator::OnDisable() {
    TheAnimations().poses.Remove(*this);
}

void Animator::Animate(float seconds) {
    Advance(std::max(seconds * speed, 0.0f));
    if (!IsLive()) return;
    if (const auto next = NextState()) Enter(*next);
    if (isPoseDue) Pose();
}

Animator::Progress& Animator::Current() {
    // posedState is left alone, so that the next Pose can still restore what the forgotten state
    // had moved.
    if (std::exchange(deactivations, Object().Deactivations()) != Object().Deactivations()) progress = {};
    return progress;
}

void Animator::BindChannels() {
    channels.clear();
    for (const Node& name : graph->channels) channels.push_back(Channel::Bind(name, Object()));
}

void Animator::Enter(std::size_t state, float time) {
    Current().state = state;
    progress.time = time;
    progress.hasEnded = false;
    isPoseDue = true;
    ++entryCount;
}

void Animator::Advance(float seconds) {
    const StateGraph::State& state = graph->states[Current().state];
    if (seconds == 0 || (progress.hasEnded && !state.loop)) return;
    const float from = progress.time, to = from + seconds;
    const bool ends = to >= state.length;
    progress.time = state.loop ? Repeat(to, state.length) : std::min(to, state.length);
    progress.hasEnded |= ends;
    isPoseDue = true;

    const int entry = entryCount;
    // With a length of 1, a step from 0.9 to 1.1 wraps to 0.1: events from 0.9 on are due, and so
    // are those of the new lap before 0.1.
    const float nextLapTime = ends && state.loop ? progress.time : 0;
    for (const StateGraph::Event& event : state.events) {
        // An event exactly at the end of a step waits for the next one, unless the state ends
        // there.
        const bool isDue = (event.time >= from && (event.time < to || ends)) || event.time < nextLapTime;
        // A call may enter a state, even this same one, or disable the animator; the remaining
        // events are then dropped.
        if (isDue && entry == entryCount && IsLive()) calls[event.calls].Invoke();
    }
}

std::optional<std::size_t> Animator::NextState() {
    using enum Condition::Result;
    Progress& now = Current();
    for (const auto& [target, condition] : graph->entries) {
        const Condition::Result result = condition.Take(now.parameters, now.hasEnded);
        if (result == Fails) continue;
        // A condition that fires restarts even the present state; one that merely holds does not.
        if (result == Fires || target != now.state) return target;
        break;  // The state that it is in outranks those written after it.
    }
    for (const auto& [target, condition] : graph->states[now.state].exits)
        if (condition.Take(now.parameters, now.hasEnded) != Fails) return target;
    return std::nullopt;
}

void Animator::Pose() {
    isPoseDue = false;
    const std::vector<Track>& tracks = graph->states[Current().state].tracks;
    const std::size_t previous = std::exchange(posedState, progress.state).value_or(progress.state);
    if (previous != progress.state) {
        // Channels that the old state moved and the new one does not are put back, or they would
        // keep their last value.
        for (const Track& old : graph->states[previous].tracks)
            if (std::ranges::count(tracks, old.channel, &Track::channel) == 0) channels[old.channel].Restore();
    }
    for (const Track& track : tracks) channels[track.channel].set(track.At(progress.time));
}
