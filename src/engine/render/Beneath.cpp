#include "engine/render/Beneath.h"

#include <array>

namespace {

/// Of the screen, the most that may change under a hold that is kept: mending the picture there and showing it must
/// cost less than drawing all beneath it again.
constexpr float mendedShare = 1 / 3.f;
/// How many parts of the picture are mended apart, each drawn through all beneath; more are joined.
constexpr std::size_t mendedParts = 8;
/// How far a change may shift the triangles after it in its draw call, such as a wheel cut by the screen's edge into
/// more or fewer corners as it turns.
constexpr std::size_t shiftedTriangles = 64;

using Triangle = std::array<Batcher::Corner, 3>;

/// The triangles of one draw call, read where they lie rather than copied, since a hold compares them every frame.
class Triangles {
public:
    Triangles(const Beneath& drawn, const Batcher::Batch& call) : drawn(drawn), call(call) {}

    std::size_t size() const { return static_cast<std::size_t>(call.indexCount / 3); }
    Triangle operator[](std::size_t k) const {
        const std::size_t first = static_cast<std::size_t>(call.firstIndex) + 3 * k;
        return {drawn.corners[drawn.indices[first]], drawn.corners[drawn.indices[first + 1]],
                drawn.corners[drawn.indices[first + 2]]};
    }

private:
    const Beneath& drawn;
    const Batcher::Batch& call;
};

bool IsSameState(const Batcher::Batch& a, const Batcher::Batch& b) {
    return a.textures == b.textures && a.textureCount == b.textureCount && a.blended == b.blended &&
           a.mipmapped == b.mipmapped && a.shrunk == b.shrunk && a.levels == b.levels && a.plain == b.plain;
}

/// The parts of a target that changed, joined where they touch, since one drawing of all beneath each costs its
/// triangles.
class Changes {
public:
    void Add(const Triangle& triangle) {
        Rect bounds{triangle[0].position, triangle[0].position};
        for (const Batcher::Corner& corner : triangle) bounds = bounds.Union({corner.position, corner.position});
        // With all that filtering and the rasterizer's rounding reach of it.
        bounds = bounds.Grown({2, 2});
        for (auto part = parts.begin(); part != parts.end();)
            if (part->Overlaps(bounds)) {
                bounds = bounds.Union(*part);
                part = parts.erase(part);
            } else {
                ++part;
            }
        parts.push_back(bounds);
    }

    /// None when they are too many or too large to be worth mending.
    std::optional<std::vector<Rect>> Within(PixelSize target) {
        if (parts.size() > mendedParts) {
            Rect all = parts.front();
            for (const Rect& part : parts) all = all.Union(part);
            parts = {all};
        }
        const Rect screen{{0, 0}, {static_cast<float>(target.width), static_cast<float>(target.height)}};
        float area = 0;
        for (Rect& part : parts) {
            part = part.Intersection(screen);
            area += part.IsEmpty() ? 0 : part.Width() * part.Height();
        }
        if (area > mendedShare * screen.Width() * screen.Height()) return std::nullopt;
        std::erase_if(parts, [](const Rect& part) { return part.IsEmpty(); });
        return std::move(parts);
    }

private:
    std::vector<Rect> parts;
};

}  // namespace

// Where two drawings beneath a hold are alike, in the same draw calls in the same states, their triangles in the same
// order but here and there, the parts where their triangles differ say where the picture has changed.
std::optional<std::vector<Rect>> Beneath::Changed(const std::vector<Beneath>& now, const std::vector<Beneath>& before,
                                                  PixelSize target) {
    if (now.size() != before.size()) return std::nullopt;
    Changes changes;
    for (std::size_t camera = 0; camera < now.size(); ++camera) {
        const Beneath &a = before[camera], &b = now[camera];
        if (a.background != b.background || a.covers != b.covers || a.batches.size() != b.batches.size())
            return std::nullopt;
        for (std::size_t batch = 0; batch < a.batches.size(); ++batch) {
            const Triangles was{a, a.batches[batch]}, is{b, b.batches[batch]};
            // A call in another state, such as one that mixes in another texture, changed all it draws.
            const bool isAlike = IsSameState(a.batches[batch], b.batches[batch]);
            std::size_t i = 0, j = 0;
            while (isAlike && i < was.size() && j < is.size()) {
                if (was[i] == is[j]) {
                    ++i, ++j;
                    continue;
                }
                // The nearest pair that is alike again, if one is near.
                std::optional<std::pair<std::size_t, std::size_t>> again;
                for (std::size_t apart = 1; !again && apart <= 2 * shiftedTriangles; ++apart)
                    for (std::size_t skipped = 0; skipped <= apart && !again; ++skipped) {
                        const std::size_t ii = i + skipped, jj = j + apart - skipped;
                        if (skipped <= shiftedTriangles && apart - skipped <= shiftedTriangles && ii < was.size() &&
                            jj < is.size() && was[ii] == is[jj])
                            again = std::pair(ii, jj);
                    }
                const auto [toI, toJ] = again.value_or(std::pair(was.size(), is.size()));
                for (; i < toI; ++i) changes.Add(was[i]);
                for (; j < toJ; ++j) changes.Add(is[j]);
            }
            for (; i < was.size(); ++i) changes.Add(was[i]);
            for (; j < is.size(); ++j) changes.Add(is[j]);
        }
    }
    return changes.Within(target);
}
