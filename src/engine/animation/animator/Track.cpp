/*
 * Reads the keys of one channel and samples them at a time, with the channel's property deciding
 * the type of the keys and the entry's second word how they blend.
 */
#include "engine/animation/animator/Track.h"

#include "engine/render/SpriteLibrary.h"

Track::Track(const Node& entry, float loopLength) {
    const auto words = Split(entry.Key(), ' ');
    channelName = entry.Derive(Node::Kind::Scalar, std::string(words[0]));
    if (words.size() > 1) {
        if (words.size() > 2 || (words[1] != "linear" && words[1] != "step")) entry.Fail("expected linear or step");
        blend = words[1] == "linear" ? Blend::Linear : Blend::Step;
    }
    // The example serves only to pick the type; its value is ignored.
    const auto read = [&]<class Value>(const Value&) {
        auto& typed = keys.emplace<Keys<Value>>(Read<Keys<Value>>(entry));
        typed.Loop(loopLength);
    };
    std::visit(read, Channel::Example(channelName));
}

Channel::Value Track::At(float time) const {
    const auto sample = [&]<class Value>(const Keys<Value>& typed) -> Channel::Value {
        // Flags and sprites have nothing in between, so they step even when the entry says linear.
        if constexpr (!std::same_as<Value, bool> && !std::same_as<Value, Sprite>) {
            if (blend == Blend::Smooth) return typed.Smooth(time);
            if (blend == Blend::Linear) return typed.Linear(time);
        }
        return typed.Stepped(time);
    };
    return std::visit(sample, keys);
}
