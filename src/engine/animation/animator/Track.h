#pragma once

#include "engine/animation/Keys.h"
#include "engine/animation/animator/Channel.h"

/// A channel's values through one state.
class Track {
public:
    /// From a map's entry, whose key is the channel's name and then, if wanted, `linear` or `step`.
    /// `loopLength` is 0 in a state that plays once.
    Track(const Node& entry, float loopLength);

    const Node& ChannelName() const { return channelName; }
    Channel::Value At(float time) const;

    /// Its place among the channels of its graph.
    std::size_t channel = 0;

private:
    enum class Blend { Smooth, Linear, Step };

    Node channelName;
    Blend blend = Blend::Smooth;
    std::variant<Keys<float>, Keys<Vec2>, Keys<Color>, Keys<bool>, Keys<Sprite>> keys;
};
