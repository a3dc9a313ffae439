/*
 * Turns text into a glyph mesh in stages, each kept until something it depends on changes:
 * shaping, then layout, then the mesh. Setters only throw stages away and suggest a new size;
 * measuring and drawing rebuild what they need. Each stage asks for the one before it, so a stale
 * one is renewed on the way.
 */
#include "engine/widgets/Label.h"

#include <utility>

#include "engine/render/DrawList.h"
#include "engine/text/Lettering.h"

namespace {

constexpr float densityStep = 0.05f;

}  // namespace

AUTHORABLE(Label);

void Label::Describe(Type<Label>& type) {
    type.Base<Graphic>()
        .Field("align", &Label::align)
        .Field("wrap", &Label::wrap)
        .Field("shrink", &Label::shrink)
        .Field("rich", &Label::rich)
        .Field("style", &Label::style)
        .Field("size", &Label::fontSize)
        .Field("text", &Label::text)
        .Operation("SetText", &Label::SetText);
}

void Label::SetText(std::string value) {
    if (value == text) return;
    text = std::move(value);
    shaped.reset();
    Invalidate();
}

void Label::SetStyle(TextStyle value) {
    if (value == style) return;
    // Shaping depends on characters, typeface and script alone, so other changes of style or size
    // need only a new layout.
    if (value.typeface != style.typeface) shaped.reset();
    style = value;
    Invalidate();
}

void Label::SetFontSize(float size) {
    if (std::exchange(fontSize, size) != size) Invalidate();
}

void Label::Invalidate() {
    frame.reset();
    preferredSize.reset();
    SuggestSize();
}

void Label::SuggestSize() {
    if (const glm::bvec2 follows = Rectangle().FollowsContent(); follows.x || follows.y) {
        Rectangle().SuggestSize(PreferredSize());
    }
}

void Label::OnResized() {
    // Without wrapping, the preferred size does not depend on the rectangle.
    if (wrap) SuggestSize();
}

const ShapedText& Label::Shaped() {
    Lettering& lettering = App().Use<Lettering>();
    // The script can change without any setter being called here, so it is compared on every use.
    if (shaped && shapedScript == lettering.script) return *shaped;
    ++lettering.workDone;
    frame.reset();
    shapedScript = lettering.script;
    const auto characters = rich ? ParseRichText(text) : ParsePlainText(text);
    return shaped.emplace(lettering.fonts.Shape(characters, style.typeface, shapedScript));
}

Typesetting Label::Setting() const {
    // A width that follows the text cannot also limit it, so such a label is set on unlimited
    // lines.
    const bool wraps = wrap && !Rectangle().FollowsContent().x;
    return {FontSize(), style.tracking, style.lineSpacing, wraps ? Rectangle().Width() : Typesetting::unlimited,
            align.shares.x};
}

Vec2 Label::PreferredSize() {
    const Typesetting setting = Setting();
    if (!preferredSize || measuredWidth != setting.wrapWidth) {
        ++App().Use<Lettering>().workDone;
        preferredSize = Typeset(Shaped(), setting).size;
        measuredWidth = setting.wrapWidth;
    }
    return *preferredSize;
}

const TextLayout& Label::LaidOut() {
    // Must come before the comparison: shaping anew resets the frame, which forces a new layout
    // even at the same size.
    const ShapedText& source = Shaped();
    const Frame wanted{Rectangle().Size(), align.shares.x, shrink, wrap};
    if (frame == wanted) return layout;
    ++App().Use<Lettering>().workDone;
    frame = wanted;
    // Marks the mesh as stale, so that the next Draw finds another density and builds it again.
    meshPixelsPerUnit = 0;
    return layout = TypesetToFit(source, Setting(), wanted.size, shrink);
}

Vec2 Label::TopLeft() {
    const Vec2 block = LaidOut().size;
    // Moves from the aligned point to the block's upper left corner. Centred, a block of 80 by 20
    // starts 40 left of the area's middle and 10 above it.
    return Rectangle().Area().At(align.shares) + block * (Vec2(0, 1) - align.shares);
}

int Label::CharacterCount() {
    return int(Shaped().characters.size());
}

Rect Label::CharacterArea(int index) {
    const auto [origin, width, size] = LaidOut().characters.at(index);
    return Rect{{0, -TextLayout::descent * size}, {width, TextLayout::ascent * size}}.Moved(TopLeft() + origin);
}

/// While its scale is being animated a label keeps the glyphs that it has, and gets sharp ones once it is at rest.
float Label::PixelsPerUnit(const Brush& brush) {
    const float scale = std::max(glm::length(brush.toWorld.x), glm::length(brush.toWorld.y));
    // Rounding to steps spares the mesh from tiny changes: 1.99 and 2.02 both become 2.
    const float seen = std::round(scale * brush.list.PixelsPerUnit() / densityStep) * densityStep;
    const bool atRest = std::exchange(lastScale, scale) == scale;
    if (atRest && seen > 0) return seen;
    // A label that is still moving returns the density of its present mesh, so Draw does not
    // rebuild; one without a mesh starts from the canvas's density.
    return meshPixelsPerUnit > 0 ? meshPixelsPerUnit : brush.pixelsPerUnit;
}

void Label::Draw(const Brush& brush) {
    if (text.empty()) return;
    // TopLeft brings the shaping and layout up to date, and may mark the mesh as stale, so it has
    // to run before the density check and the use of both below.
    const Affine toWorld = brush.toWorld * Affine::From(TopLeft());
    if (const float density = PixelsPerUnit(brush); density != meshPixelsPerUnit) {
        mesh = TextMesh(*shaped, layout, style, density, App().Use<Lettering>().glyphs);
        meshPixelsPerUnit = density;
    }
    // Colour, visible characters and offsets are given at each draw, so fading or revealing text
    // needs no new mesh.
    mesh.Draw(brush.list, toWorld, style, {brush.Faded(GetColor()), visibleCharacters, characterOffsets});
}
