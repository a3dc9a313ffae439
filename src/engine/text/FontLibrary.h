#pragma once

#include <memory>
#include <span>

#include "engine/text/ShapedText.h"

/// The font that a label tries first.
enum class Typeface { Rounded, Chinese };

/// Which forms Chinese characters take.
enum class ChineseScript { Simplified, Traditional };

/// The fonts that stand in for a typeface that lacks a character. Whatever is still missing is taken from the
/// Chinese font, which is the most complete, or else shown as an empty box.
std::span<const Typeface> FallbackFonts(Typeface typeface);

/// The baked fonts, each opened when it is first needed.
class FontLibrary {
public:
    ShapedText Shape(std::span<const StyledCharacter> text, Typeface typeface, ChineseScript script);

private:
    const Font& Open(Typeface typeface, ChineseScript script);
    const Font& FontFor(char32_t character, Typeface typeface, ChineseScript script);

    std::unique_ptr<Font> fonts[3];
};
