#include "ui/effects/RayFan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/ConvexShape.h"
#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/RectTransform.h"

AUTHORABLE(RayFan);

namespace {

/// How far around each beam is drawn, in texels of the sprite: its soft edge takes one, and filtering reads one more.
constexpr float marginTexels = 2;

Vec2 Towards(float angle, float distance) {
    return Vec2(std::sin(angle), std::cos(angle)) * distance;
}

}  // namespace

void RayFan::Describe(Type<RayFan>& type) {
    type.Base<Graphic>()
        .Field("sprite", &RayFan::sprite)
        .Field("beams", &RayFan::beams)
        .Field("width", &RayFan::width)
        .Field("reach", &RayFan::reach);
}

// Each beam is drawn as a wedge out to the middle of the gaps beside it, near the centre where the beams crowd, and
// then as its own outline widened by the margin. The wedges of neighbours meet on lines that they share point for
// point, so no pixel is drawn twice.
void RayFan::Draw(const Brush& brush) {
    const Rect area = Rectangle().Area();
    if (!sprite || area.IsEmpty() || beams < 1) return;
    const Paint paint{brush.Faded(GetColor())};
    const float gap = std::numbers::pi_v<float> / static_cast<float>(beams), slope = width / 2;
    const float apart = std::sin(gap) - slope * std::cos(gap);
    if (apart <= 0) return DrawStretched(brush.list, sprite, brush.toWorld, area, paint);

    // In halves of the sprite about its middle: its bounds run from -1 to 1.
    const Rect bounds = sprite->bounds, ink = sprite->ink;
    const Rect inkHalves{(ink.min - bounds.min) / bounds.Size() * 2.f - 1.f,
                         (ink.max - bounds.min) / bounds.Size() * 2.f - 1.f};
    const auto corner = [&](Vec2 halves) {
        const Vec2 shares = (halves + 1.f) / 2.f;
        return Vertex{halves, sprite->uv.At((bounds.At(shares) - ink.min) / ink.Size())};
    };
    const Vec2 texels = glm::abs(sprite->uv.Size()) *
                        Vec2(sprite->texture->Size().width, sprite->texture->Size().height) * bounds.Size() /
                        ink.Size();
    const float margin = marginTexels * 2 / std::min(texels.x, texels.y);
    const float crowd = 1.5f * margin / apart, end = reach + margin, endHalfWidth = slope * end + margin * 1.5f;
    std::vector<Vec2> between(beams);
    for (int i = 0; i < beams; ++i) between[i] = Towards((2 * i + 1) * gap, crowd);

    for (int i = 0; i < beams; ++i) {
        const float angle = 2 * static_cast<float>(i) * gap;
        const Vec2 along = Towards(angle, 1), across(along.y, -along.x);
        const std::array<Vertex, 5> outline{corner({0, 0}), corner(between[(i + beams - 1) % beams]),
                                            corner(along * end - across * endHalfWidth),
                                            corner(along * end + across * endHalfWidth), corner(between[i])};
        ConvexShape shape = CutTo(outline, inkHalves);
        for (Vertex& each : shape.Corners()) each.position = brush.toWorld * area.At((each.position + 1.f) / 2.f);
        brush.list.Polygon(sprite->texture.get(), shape.Corners(), paint, false);
    }
}
