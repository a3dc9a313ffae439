/*
 * Reads an animator's states into one graph in which states, channels and calls are referred to by
 * index. `Read` first adds every state by name, then `ReadState` fills each one in and collects
 * its tracks, events and transitions. Channels and calls remain nodes here, so the graph itself is
 * tied to no object.
 */
#include "engine/animation/animator/StateGraph.h"

namespace {

/// A state as it is written.
struct StateFields {
    static void Describe(Type<StateFields>& type) {
        type.Field("length", &StateFields::length)
            .Field("loop", &StateFields::loop)
            .Field("keys", &StateFields::keys)
            .Field("events", &StateFields::events)
            .Field("when", &StateFields::when)
            .Field("to", &StateFields::to);
    }

    float length = 0;
    bool loop = false;
    Node keys, events, when, to;
};

Condition ReadCondition(const Node& node) {
    const std::optional<Condition> condition = Condition::Parse(node.Text());
    if (!condition) node.Fail("{} is not a condition", node.Text());
    return *condition;
}

Track ReadTrack(const Node& entry, const StateFields& state, StateGraph& graph) {
    // A length of 0 tells the track that its state does not loop.
    Track track(entry, state.loop ? state.length : 0);
    const auto found = std::ranges::find(graph.channels, track.ChannelName().Text(), &Node::Text);
    // Taken before the push, which may invalidate `found`. A new name gets the old size, the place
    // where it is about to go; states that key the same name share one channel.
    track.channel = found - graph.channels.begin();
    if (found == graph.channels.end()) graph.channels.push_back(track.ChannelName());
    return track;
}

StateGraph::Event ReadEvent(const Node& node, const StateFields& state, StateGraph& graph) {
    if (node.Items().size() != 2) node.Fail("an event is [time, calls]");
    const float time = Read<float>(node.Items()[0]);
    // Both ends are allowed. A state without a length can have events at time 0 only.
    if (time < 0 || time > state.length) node.Fail("the event lies outside its state's length");
    graph.calls.push_back(node.Items()[1]);
    return {time, graph.calls.size() - 1};
}

StateGraph::Transition ReadExit(const Node& entry, const StateGraph& graph) {
    const auto target = graph.Find(entry.Key());
    if (!target) entry.Fail("unknown state {}", entry.Key());
    return {*target, ReadCondition(entry)};
}

void ReadState(const Node& node, StateGraph& graph) {
    const auto fields = Read<StateFields>(node);
    // The name is there because `Read` has added all states beforehand. The reference below stays
    // good since nothing adds states from here on.
    const std::size_t index = *graph.Find(node.Key());
    StateGraph::State& state = graph.states[index];
    if (fields.loop && fields.length <= 0) node.Fail("a loop needs a length");
    state.length = fields.length;
    state.loop = fields.loop;
    for (const Node& entry : fields.keys.Entries()) state.tracks.push_back(ReadTrack(entry, fields, graph));
    for (const Node& event : fields.events.Items()) state.events.push_back(ReadEvent(event, fields, graph));
    for (const Node& entry : fields.to.Entries()) state.exits.push_back(ReadExit(entry, graph));
    // Without `when`, a state can be entered only through another state's `to`, or by being the
    // first.
    if (!fields.when.IsNull()) graph.entries.push_back({index, ReadCondition(fields.when)});
}

}  // namespace

std::optional<std::size_t> StateGraph::Find(std::string_view name) const {
    const auto found = std::ranges::find(states, name, &State::name);
    return found == states.end() ? std::nullopt : std::optional<std::size_t>(found - states.begin());
}

StateGraph Reader<StateGraph>::Read(const Node& node) {
    if (node.Entries().empty()) node.Fail("an animator needs a state");
    StateGraph graph;
    // Needs its own pass, so that `to` can name a state written further down.
    for (const Node& state : node.Entries()) graph.states.push_back({state.Key()});
    for (const Node& state : node.Entries()) ReadState(state, graph);
    return graph;
}
