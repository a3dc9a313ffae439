#include "engine/text/TextMesh.h"

#include "engine/render/DrawList.h"

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
                   GlyphAtlas& atlas) {
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const TextLayout::Character& place = layout.characters[glyph.character];
        const int resolution = GlyphAtlas::Resolution(place.size * pixelsPerUnit);
        const auto add = [&](std::vector<Quad>& quads, float growth, std::optional<Color> color) {
            GlyphPicture picture = atlas.Find(*glyph.font, glyph.id, resolution, growth);
            if (!picture.page) return;
            quads.push_back(
                {std::move(picture), glyph.character, place.origin + glyph.offset * place.size, place.size, color});
        };
        if (style.outline > 0) add(outlines, style.outline, std::nullopt);
        add(letters, style.weight * glyph.font->Fattening(), text.characters[glyph.character].color);
    }
}

void TextMesh::Draw(DrawList& list, const Affine& toWorld, const TextStyle& style, const TextEffects& effects) const {
    // `echo` lays the quad again this far below itself, in ems, under it and in its colour.
    const auto draw = [&](const Quad& quad, Color color, float drop, float echo) {
        if (quad.character >= effects.visibleCharacters) return;
        Vec2 origin = quad.origin - Vec2(0, drop * quad.size);
        if (quad.character < std::ssize(effects.offsets)) origin += effects.offsets[quad.character];
        const auto& [page, area, uv] = quad.picture;
        // Texture coordinates run downwards. The picture's clear edge lies half a texel inside its own.
        const float down = echo * (uv.min.y - uv.max.y) / area.Height();
        const float edge = 0.5f / static_cast<float>(page->Size().height);
        list.Quad(page.get(), toWorld, {origin + (area.min - Vec2(0, echo)) * quad.size, origin + area.max * quad.size},
                  {uv.min + Vec2(0, down), uv.max},
                  {.color = color, .echo = down, .echoSpan = {uv.max.y + edge, uv.min.y - edge}});
    };

    // Ink lies under the letters in several layers: fading it faster keeps a fading text from turning dark. The
    // outline and its shadow share the colour, so each glyph lays both at once, and the order of ink does not show.
    const float alpha = effects.color.a;
    const Color ink = style.ink * Color{1, 1, 1, alpha * alpha};
    if (outlines.empty() && style.shadow != 0) {
        for (const Quad& quad : letters) draw(quad, ink, style.shadow, 0);
    }
    for (const Quad& quad : outlines) draw(quad, ink, 0, style.shadow);
    for (const Quad& quad : letters) draw(quad, quad.color ? *quad.color * Color{1, 1, 1, alpha} : effects.color, 0, 0);
}
