#pragma once

#include <algorithm>
#include <vector>

#include "engine/content/Type.h"

/// Values at points in time, and three ways to read between them. Each needs at least one key.
template <class Value>
struct Keys {
    struct Key {
        float time = 0;
        Value value{};
    };

    /// In order of time.
    std::vector<Key> keys;
    /// The length of the loop, whose last key leads back to the first; 0 holds the first and last values.
    float period = 0;

    bool IsEmpty() const { return keys.empty(); }
    /// Closes the loop, unless a key at its very end says where it leads.
    void Loop(float length) { period = !IsEmpty() && keys.back().time < length ? length : 0; }

    /// The value of the latest key.
    const Value& Stepped(float time) const { return keys[Wrapped(IndexAfter(time) - 1)].value; }

    Value Linear(float time) const {
        const int next = IndexAfter(time);
        const Key from = KeyAt(next - 1), to = KeyAt(next);
        return Mix(from.value, to.value, InverseLerp(from.time, to.time, time));
    }

    /// On a Catmull-Rom spline, but level between two equal keys.
    Value Smooth(float time) const {
        const int next = IndexAfter(time);
        const Key from = KeyAt(next - 1), to = KeyAt(next);
        const float span = to.time - from.time;
        if (span <= 0) return from.value;
        const float t = (time - from.time) / span, u = 1 - t;
        return Mix(from.value, to.value, t * t * (3 - 2 * t)) +
               (Slope(next - 1) * u - Slope(next) * t) * (span * t * u);
    }

private:
    int Count() const { return static_cast<int>(keys.size()); }
    int IndexAfter(float time) const {
        return static_cast<int>(std::ranges::upper_bound(keys, time, {}, &Key::time) - keys.begin());
    }
    int Wrapped(int index) const {
        return period > 0 ? (index + 2 * Count()) % Count() : std::clamp(index, 0, Count() - 1);
    }

    Key KeyAt(int index) const {
        const int wrapped = Wrapped(index);
        const int laps = (index - wrapped) / Count();
        return {keys[wrapped].time + static_cast<float>(laps) * period, keys[wrapped].value};
    }

    Value Slope(int index) const {
        const Key before = KeyAt(index - 1), here = KeyAt(index), after = KeyAt(index + 1);
        const auto holds = [&](const Key& other) { return other.time != here.time && other.value == here.value; };
        if (holds(before) || holds(after)) return here.value * 0.0f;
        return (after.value - before.value) * (1 / (after.time - before.time));
    }
};

/// A list of `[time, value]`, or one value to hold.
template <class Value>
struct Reader<Keys<Value>> {
    static Keys<Value> Read(const Node& node) {
        if (!node.IsList() || node.Items().empty() || !node.Items()[0].IsList()) return {{{0, ::Read<Value>(node)}}};
        Keys<Value> result;
        for (const Node& key : node.Items()) {
            if (key.Items().size() != 2) key.Fail("a key is [time, value]");
            const float time = ::Read<float>(key.Items()[0]);
            if (!result.IsEmpty() && time <= result.keys.back().time) key.Fail("keys must rise in time");
            result.keys.push_back({time, ::Read<Value>(key.Items()[1])});
        }
        return result;
    }
};
