/*
 * Turns styled characters into one ShapedText, run by run. Shape cuts the text wherever the size
 * or the font chosen by FontFor changes, and AppendRun shapes the piece and joins it to the rest.
 * Fonts open on first use and stay open; shaped glyphs point to them, so the result must not be
 * used after the library is gone.
 */
#include "engine/text/FontLibrary.h"

#include "engine/base/BuildInfo.h"
#include "engine/text/LineBreaks.h"

namespace {

// Ordered by the slots that Open computes: Rounded, then Chinese in the order of ChineseScript.
constexpr struct {
    const char* file;
    int index;
    float fattening;
} faces[] = {{"rounded.ttf", 0, 1}, {"chinese.ttc", 2, 0.3f}, {"chinese.ttc", 3, 0.2f}};

/// Shapes characters that share a font and a size, and adds them to `shaped`.
void AppendRun(ShapedText& shaped, std::span<const StyledCharacter> run, const Font& font) {
    const int start = int(shaped.characters.size());
    std::u32string codes;
    for (const StyledCharacter& character : run) {
        shaped.characters.push_back({character});
        codes += character.code == '\t' ? ' ' : character.code;
    }
    for (ShapedGlyph glyph : font.Shape(codes)) {
        // Control characters such as a line break keep their entry but get no glyph or advance.
        // This lookup counts within the run, so it comes before start is added.
        if (codes[glyph.character] < ' ') continue;
        glyph.character += start;
        ShapedText::Character& character = shaped.characters[glyph.character];
        // Glyphs of one character follow each other: with advances of 0.5 and 0.25, the second is
        // shifted by 0.5 and the character takes 0.75.
        glyph.offset.x += character.advance;
        character.advance += glyph.advance;
        if (!IsBlank(character.code)) shaped.glyphs.push_back({glyph, &font});
    }
}

}  // namespace

std::span<const Typeface> FallbackFonts(Typeface typeface) {
    static constexpr Typeface ofChinese[] = {Typeface::Rounded};
    return typeface == Typeface::Chinese ? ofChinese : std::span<const Typeface>();
}

ShapedText FontLibrary::Shape(std::span<const StyledCharacter> text, Typeface typeface, ChineseScript script) {
    ShapedText shaped;
    while (!text.empty()) {
        const Font& font = FontFor(text.front().code, typeface, script);
        std::size_t length = 1;
        // Comparing addresses is enough, as a slot's font is created once.
        while (length < text.size() && text[length].size == text.front().size &&
               &FontFor(text[length].code, typeface, script) == &font) {
            ++length;
        }
        AppendRun(shaped, text.first(length), font);
        text = text.subspan(length);
    }
    return shaped;
}

const Font& FontLibrary::Open(Typeface typeface, ChineseScript script) {
    const int slot = typeface == Typeface::Rounded ? 0 : 1 + static_cast<int>(script);
    if (!fonts[slot]) {
        const auto& [file, index, fattening] = faces[slot];
        fonts[slot] = std::make_unique<Font>(BuildInfo::BakedFolder() + "/fonts/" + file, index, fattening);
    }
    return *fonts[slot];
}

const Font& FontLibrary::FontFor(char32_t character, Typeface typeface, ChineseScript script) {
    // Control characters take the first font unasked, so they do not cause a fallback.
    if (const Font& font = Open(typeface, script); character < ' ' || font.Has(character)) return font;
    for (const Typeface fallback : FallbackFonts(typeface)) {
        if (const Font& font = Open(fallback, script); font.Has(character)) return font;
    }
    // Reached when no font tried so far has the character. For Rounded, this is the first try of
    // the Chinese font.
    return Open(Typeface::Chinese, script);
}
