#pragma once

#include <array>
#include <optional>

#include "engine/base/Color.h"
#include "engine/base/Math.h"

/// A colour over the whole target, as a premultiplied colour of alpha a becomes `colour * keep + light * a`. Laid into
/// the colours of what lies beneath it, it need not be drawn. One that changes across the target is laid only into
/// shapes whose corners share one colour, since a product of two changing colours is not even.
struct Veil {
    /// Something that changes evenly across the target, in pixels from its bottom left.
    struct Plane {
        float at = 0;  ///< At the bottom left.
        Vec2 slope{0, 0};

        float At(Vec2 point) const { return at + glm::dot(slope, point); }
        bool IsFlat() const { return slope == Vec2(0, 0); }
    };

    Plane keep{1};
    std::array<Plane, 3> light{};

    bool IsClear() const;
    bool IsFlat() const;
    /// This one, and `over` laid over it; none when both change across the target.
    std::optional<Veil> Under(const Veil& over) const;
    /// A straight colour at a point.
    Color Over(Color below, Vec2 point) const;
};
