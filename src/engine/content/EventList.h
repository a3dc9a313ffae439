#pragma once

#include "engine/content/Type.h"

/// Calls that content binds to something that happens. It is written as one call or a list of them:
///
///     Class.Operation             on the nearest component of the class; if the scene or template has none, on the
///                                 class's `Instance`, or on any that is active when the time comes
///     Path:Class.Operation(1, a)  on the component at a path, with arguments; inside [ ], commas need quotes
///     Path:SetActive(false)       on the object itself
class EventList {
public:
    /// Runs the calls in order. One whose target is gone is skipped; one that throws is logged.
    void Invoke() const;
    bool IsEmpty() const { return calls.empty(); }
    std::size_t Size() const { return calls.size(); }

    /// A call from code, which ends with its owner.
    void Add(const Component& owner, std::function<void()> call);
    void Clear() { calls.clear(); }

private:
    friend struct Reader<EventList>;

    std::vector<std::function<void()>> calls;
};

template <>
struct Reader<EventList> {
    static EventList Read(const Node& node, SceneObject* from);
};
