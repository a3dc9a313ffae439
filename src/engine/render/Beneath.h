#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Batcher.h"
#include "engine/render/Picture.h"

/// What one camera drew under a hold, kept from frame to frame to tell whether the held picture of it still stands.
struct Beneath {
    std::optional<Color> background;
    bool covers = false;
    std::vector<Batcher::Corner> corners;
    std::vector<std::uint32_t> indices;
    std::vector<Batcher::Batch> batches;

    bool operator==(const Beneath&) const = default;

    /// The parts of a target of that size where what the cameras drew beneath a hold changed, or none if it changed
    /// much.
    static std::optional<std::vector<Rect>> Changed(const std::vector<Beneath>& now, const std::vector<Beneath>& before,
                                                    PixelSize target);
};
