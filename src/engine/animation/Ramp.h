#pragma once

#include <vector>

#include "engine/base/Random.h"
#include "engine/content/Type.h"

/// Evenly spaced values to blend through over a life. Content gives a list, or one value.
template <class Value>
struct Ramp {
    /// Never empty.
    std::vector<Value> stops;

    /// `share` runs from 0 to 1.
    Value At(float share) const {
        const float place = Clamp01(share) * static_cast<float>(stops.size() - 1);
        const auto index = static_cast<std::size_t>(place);
        return Mix(stops[index], stops[std::min(index + 1, stops.size() - 1)], place - static_cast<float>(index));
    }
};

template <class Value>
struct Reader<Ramp<Value>> {
    static Ramp<Value> Read(const Node& node) {
        if (node.IsScalar()) return {{::Read<Value>(node)}};
        if (node.Items().empty()) node.Fail("expected at least one value");
        return {::Read<std::vector<Value>>(node)};
    }
};

/// What a number is drawn from. Content gives `[min, max]`, or one number.
struct Spread {
    float min = 0;
    float max = min;

    float Draw(Random& random) const { return random.Range(min, max); }
};

template <>
struct Reader<Spread> {
    static Spread Read(const Node& node) {
        const auto ends = ::Read<Vec2>(node);
        return {ends.x, ends.y};
    }
};
