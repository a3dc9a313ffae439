#pragma once

#include "engine/content/Type.h"

/// A smooth line through keys, level before the first and after the last. It is cheap to copy.
///
/// Content writes a list of keys: [time, value], where the slope is worked out from the neighbours, or
/// [time, value, slope], or [time, value, slope in, slope out].
class Curve {
public:
    struct Key {
        float time = 0;
        float value = 0;
        float slopeIn = 0;
        float slopeOut = 0;
    };

    Curve() = default;
    /// The keys in rising order of time.
    explicit Curve(std::vector<Key> keys) : keys(std::make_shared<const std::vector<Key>>(std::move(keys))) {}

    std::span<const Key> Keys() const { return keys ? std::span(*keys) : std::span<const Key>(); }
    bool IsEmpty() const { return Keys().empty(); }
    /// 0 without keys.
    float Evaluate(float time) const;

private:
    std::shared_ptr<const std::vector<Key>> keys;
};

DECLARE_READER(Curve);
