#include "engine/widgets/Image.h"

#include <array>
#include <cmath>
#include <numbers>

#include "engine/render/SpriteDrawing.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/widgets/Layout.h"

AUTHORABLE(Image);

namespace {

/// Around the ellipse, in texels: the soft edge of the sprite's picture, and what filtering reads beyond it.
constexpr float roundMarginTexels = 1.5f;

/// The eight sides around the ellipse inside the sprite's rectangle, with the margin, in shares of the rectangle.
std::array<Vec2, 8> RoundOutline(const Sprite& sprite) {
    // The texture coordinates span only the ink, so the count is scaled up to the full bounds: 180
    // texels over ink 90 wide in bounds of 100 make 200. Mirrored coordinates have a negative
    // size, hence the absolute value.
    const Vec2 texels = glm::abs(sprite->uv.Size()) *
                        Vec2(sprite->texture->Size().width, sprite->texture->Size().height) * sprite->bounds.Size() /
                        sprite->ink.Size();
    const Vec2 apothem = 0.5f + roundMarginTexels / texels;
    // Corners must lie further out than the sides, or the sides would cut into the ellipse. At 200
    // texels the apothem is 0.5075, and the half step in the angle puts the right-hand side
    // upright at 1.0075.
    const float reach = 1 / std::cos(std::numbers::pi_v<float> / 8);
    std::array<Vec2, 8> outline;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const float angle = std::numbers::pi_v<float> / 4 * (static_cast<float>(i) + 0.5f);
        outline[i] = 0.5f + apothem * reach * Vec2(std::cos(angle), std::sin(angle));
    }
    return outline;
}

}  // namespace

void Image::Describe(Type<Image>& type) {
    type.Base<Graphic>()
        .Field("sprite", &Image::sprite)
        .Property("fillAmount", &Image::SetFillAmount)
        .Field("fill", &Image::fill)
        .Field("keepAspect", &Image::keepAspect)
        .Field("covers", &Image::covers)
        .Field("tiled", &Image::tiled)
        .Field("additive", &Image::additive)
        .Field("round", &Image::round)
        .Field("borderScale", &Image::borderScale);
}

void Image::SetSprite(Sprite value) {
    if (value == sprite) return;
    sprite = std::move(value);
    standIn = {};
    SuggestSize();
}

const Material& Image::GetMaterial() {
    if (!material) material = Material::Create();
    return material;
}

void Image::SetFillAmount(float amount) {
    fillAmount = amount > 0 ? std::min(amount, 1.f) : 0;  // This way round, 0 / 0 is an empty bar.
}

void Image::SuggestSize() {
    RectTransform& rectangle = Rectangle();
    if (sprite && !Object().Get<Layout>()) rectangle.SuggestSize(sprite.Size());
}

Rect Image::DrawnArea(const Sprite& shown) const {
    const Rect area = Rectangle().Area();
    if (!keepAspect || !shown) return area;
    // A 50 by 50 sprite in a 200 by 100 area has scales 4 and 2: it is drawn 100 by 100 to fit, or
    // 200 by 200 to cover.
    const Vec2 scales = area.Size() / shown.Size();
    return Rect::Around(area.Center(),
                        shown.Size() * (covers ? std::max(scales.x, scales.y) : std::min(scales.x, scales.y)));
}

void Image::Draw(const Brush& brush) {
    const Sprite& shown = standIn ? standIn : sprite;
    const Rect area = DrawnArea(shown);
    Paint paint = material.PaintFor(brush.Faded(GetColor()));
    paint.additive |= additive;
    if (area.IsEmpty() || fillAmount == 0) return;

    const std::optional<Rect> bar = FilledBar(fill, fillAmount);
    const Rect filled = bar ? Rect{area.At(bar->min), area.At(bar->max)} : area;
    if (!shown) return brush.list.Fill(brush.toWorld, filled, paint);
    // The order matters: tiling wins over borders, and a dial skips both. These two draw into the
    // shortened rectangle, while the pieces at the end cut the sprite as it lies over the whole
    // area.
    if (bar && tiled) return DrawTiled(brush.list, shown, brush.toWorld, filled, paint);
    if (bar && shown.IsSliced()) return DrawSliced(brush.list, shown, brush.toWorld, filled, paint, borderScale);
    if (fillAmount == 1 && round) return DrawPart(brush.list, shown, brush.toWorld, area, RoundOutline(shown), paint);
    if (fillAmount == 1) return DrawStretched(brush.list, shown, brush.toWorld, area, paint);
    for (const auto& piece : FillShape(fill, fillAmount))
        DrawPart(brush.list, shown, brush.toWorld, area, piece, paint);
}
