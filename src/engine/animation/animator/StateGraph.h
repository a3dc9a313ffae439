#pragma once

#include "engine/animation/animator/Condition.h"
#include "engine/animation/animator/Track.h"

/// An animator's `states`, shared by every copy of a template.
struct StateGraph {
    struct Transition {
        std::size_t target;
        Condition condition;
    };

    struct Event {
        float time;
        std::size_t calls;  ///< Its place among the graph's `calls`.
    };

    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        std::vector<Track> tracks;
        std::vector<Event> events;
        std::vector<Transition> exits;
    };

    /// Empty when there is no such state.
    std::optional<std::size_t> Find(std::string_view name) const;

    std::vector<State> states;        ///< The first is where it starts.
    std::vector<Transition> entries;  ///< These lead from any state.

    // What each animator binds to its own objects.
    std::vector<Node> channels;
    std::vector<Node> calls;
};

DECLARE_READER(StateGraph);
