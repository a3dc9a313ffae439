#include "ui/effects/ShadedFill.h"

#include <array>

#include "engine/render/DrawList.h"
#include "engine/widgets/RectTransform.h"

AUTHORABLE(ShadedFill);

namespace {

/// `above` laid over `below`, in straight colours.
Color Over(Color above, Color below) {
    const float alpha = above.a + below.a * (1 - above.a);
    if (alpha <= 0) return Color::clear;
    const Color mixed = (above * above.a + below * (below.a * (1 - above.a))) * (1 / alpha);
    return mixed.WithAlpha(alpha);
}

}  // namespace

void ShadedFill::Describe(Type<ShadedFill>& type) {
    type.Base<Graphic>().Field("shade", &ShadedFill::shade);
}

// The shade's alpha and so the mixed colour, taken before its alpha, change evenly from the top to the foot, as the
// corners' colours do between them once they are taken before their alphas. So the two corners of each end say it all.
void ShadedFill::Draw(const Brush& brush) {
    const Rect area = Rectangle().Area();
    if (area.IsEmpty()) return;
    const Color top = brush.Faded(GetColor()), foot = Over(brush.Faded(shade), top);
    const std::array<Vertex, 4> corners{{{brush.toWorld * area.min, {0, 0}, foot},
                                         {brush.toWorld * Vec2(area.max.x, area.min.y), {0, 0}, foot},
                                         {brush.toWorld * area.max, {0, 0}, top},
                                         {brush.toWorld * Vec2(area.min.x, area.max.y), {0, 0}, top}}};
    brush.list.Polygon(nullptr, corners, {}, true);
}
