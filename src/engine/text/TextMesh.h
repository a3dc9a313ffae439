#pragma once

#include <limits>
#include <span>

#include "engine/base/Affine.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextStyle.h"

class DrawList;

/// What may change from frame to frame without building a text's mesh again.
struct TextEffects {
    Color color{1, 1, 1, 1};  ///< Of the letters that have no colour tag. Its alpha fades everything.
    int visibleCharacters = std::numeric_limits<int>::max();
    std::span<const Vec2> offsets;  ///< Moves each character; those beyond the list stay.
};

/// The quads of a text that is laid out.
class TextMesh {
public:
    TextMesh() = default;
    TextMesh(const ShapedText& text, const TextLayout& layout, const TextStyle& style, float pixelsPerUnit,
             GlyphAtlas& atlas);

    /// All shadows and outlines, then all letters, so that no outline covers a neighbour.
    void Draw(DrawList& list, const Affine& toWorld, const TextStyle& style, const TextEffects& effects) const;

private:
    struct Quad {
        GlyphPicture picture;
        int character;
        Vec2 origin;
        float size;
        std::optional<Color> color;
    };

    std::vector<Quad> outlines;
    std::vector<Quad> letters;
};
