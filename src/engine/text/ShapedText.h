#pragma once

#include <vector>

#include "engine/text/Font.h"
#include "engine/text/RichText.h"

/// A text whose glyphs are chosen. It holds for any size and any width, so resizing a label shapes nothing again.
struct ShapedText {
    struct Character : StyledCharacter {
        float advance = 0;  ///< In ems.
    };

    /// Its `character` counts from the start of the text, and its `offset` from that character's origin.
    struct Glyph : ShapedGlyph {
        const Font* font = nullptr;
    };

    std::vector<Character> characters;
    std::vector<Glyph> glyphs;  ///< Blanks have none.
};
