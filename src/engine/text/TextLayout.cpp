/*
 * Breaks shaped text into lines and places its characters, using only the advances, so one shaped
 * text serves any number of trials. A Typesetter makes one layout for one width and scale: it
 * scales the characters, fills line after line, and aligns them once the widest is known. Typeset
 * may repeat this at narrower widths to even out the lines, and TypesetToFit repeats Typeset at
 * smaller scales. Both searches halve a range, keeping one end that is acceptable.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "engine/text/LineBreaks.h"
#include "engine/text/ShapedText.h"

namespace {

/// Lets a text fit a box that was sized to it, whatever the rounding on the way.
constexpr float tolerance = 0.01f;
constexpr int fittingSteps = 7;
constexpr int balancingSteps = 8;

class Typesetter {
public:
    Typesetter(const ShapedText& text, const Typesetting& setting, float scale)
        : source(text.characters), setting(setting) {
        for (const auto& character : source) {
            const float size = character.size.value_or(setting.size) * scale;
            layout.characters.push_back({.width = character.advance * size, .size = size});
        }
    }

    /// Once only: the layout leaves the typesetter.
    TextLayout Run() {
        // LineEnd must return more than `begin`, or this loop would not end. An empty text gets no
        // lines, and a line feed at the very end starts no further one.
        for (std::size_t begin = 0; begin < source.size(); begin = lines.back().end) AddLine(begin, LineEnd(begin));
        for (const Line& line : lines) {
            // This waits until all lines are placed, because the block's width is that of its
            // widest line. In a block 100 wide, a line of 60 centred at 0.5 moves by 20.
            const float indent = (layout.size.x - line.width) * setting.alignment;
            for (auto& character : Characters(line.begin, line.end)) character.origin.x += indent;
        }
        layout.lineCount = int(lines.size());
        return std::move(layout);
    }

    /// The text wraps, and its last line is a single word.
    bool EndsWithLoneWord() const {
        // Needs the lines that Run has made, which stay behind when the layout leaves. A last line
        // that follows a line feed was begun on purpose and doesn't count.
        if (lines.size() < 2 || !std::isfinite(setting.wrapWidth) || lines.back().begin == 0 ||
            source[lines.back().begin - 1].code == '\n')
            return false;
        const Line& last = lines.back();
        for (std::size_t i = last.begin + 1; i < last.end; ++i) {
            if (!IsBlank(source[i].code) && CanBreakBetween(source[i - 1].code, source[i].code)) return false;
        }
        return true;
    }

private:
    struct Line {
        std::size_t begin, end;
        float width;
    };

    std::span<TextLayout::Character> Characters(std::size_t begin, std::size_t end) {
        return std::span(layout.characters).subspan(begin, end - begin);
    }

    float Step(std::size_t i) const {
        const auto& character = layout.characters[i];
        return character.width > 0 ? character.width + setting.tracking * character.size : 0;
    }

    /// Blanks may hang over the end of a line, and every line takes at least one character.
    std::size_t LineEnd(std::size_t begin) {
        std::size_t lastBreak = begin;
        float x = 0;
        for (std::size_t i = begin; i < source.size(); x += Step(i++)) {
            if (source[i].code == '\n') return i + 1;
            if (i == begin || IsBlank(source[i].code)) continue;
            if (CanBreakBetween(source[i - 1].code, source[i].code)) lastBreak = i;
            // `x` is the character's left edge, so tracking after it is not held against the line.
            // At a wrap width of 50, a character 8 wide at 45 overflows, and the line ends at the
            // last break seen, or right here if there was none.
            if (x + layout.characters[i].width <= setting.wrapWidth + tolerance) continue;
            layout.splitsWord |= lastBreak == begin;
            return lastBreak == begin ? i : lastBreak;
        }
        return source.size();
    }

    void AddLine(std::size_t begin, std::size_t end) {
        const float size = std::ranges::max(Characters(begin, end), {}, &TextLayout::Character::size).size;
        const float height = (TextLayout::ascent + TextLayout::descent) * size;
        layout.size.y += lines.empty() ? height : height * setting.lineSpacing;

        // The height already includes this line, so the pen starts one descent above its bottom.
        // At size 16 and line spacing 1.5 the first baseline is at 4 - 19.2 = -15.2 and the second
        // at 4 - 48 = -44.
        glm::vec2 pen{0, TextLayout::descent * size - layout.size.y};
        float width = 0;
        for (std::size_t i = begin; i < end; pen.x += Step(i++)) {
            layout.characters[i].origin = pen;
            // Blanks at the end leave the width alone, so they neither widen the block nor shift
            // an aligned line.
            if (!IsBlank(source[i].code)) width = pen.x + layout.characters[i].width;
        }
        layout.size.x = std::max(layout.size.x, width);
        lines.push_back({begin, end, width});
    }

    // The text and the setting are only referred to, so both must outlive the typesetter.
    const std::vector<ShapedText::Character>& source;
    const Typesetting& setting;
    std::vector<Line> lines;
    TextLayout layout;
};

bool Fits(const TextLayout& layout, glm::vec2 box) {
    return !layout.splitsWord && layout.size.x <= box.x + tolerance && layout.size.y <= box.y + tolerance;
}

}  // namespace

// A word left alone on the last line reads as an afterthought, so the lines are then made as even as their number
// allows: set at the narrowest width that still needs no more of them.
TextLayout Typeset(const ShapedText& text, const Typesetting& setting, float scale) {
    Typesetter typesetter(text, setting, scale);
    TextLayout layout = typesetter.Run();
    if (!typesetter.EndsWithLoneWord()) return layout;

    Typesetting narrower = setting;
    float tooNarrow = 0;
    float fitting = setting.wrapWidth;
    // `fitting` is a width known to keep the line count and to cut words no more than before. From
    // 320 the first trial is 160, then 80 or 240; eight halvings leave a range of 1.25.
    for (int step = 0; step < balancingSteps; ++step) {
        narrower.wrapWidth = (tooNarrow + fitting) / 2;
        const TextLayout trial = Typesetter(text, narrower, scale).Run();
        const bool keeps = trial.lineCount == layout.lineCount && trial.splitsWord == layout.splitsWord;
        (keeps ? fitting : tooNarrow) = narrower.wrapWidth;
    }
    // No narrower width would do, so the first layout stands.
    if (fitting == setting.wrapWidth) return layout;
    narrower.wrapWidth = fitting;
    return Typesetter(text, narrower, scale).Run();
}

TextLayout TypesetToFit(const ShapedText& text, const Typesetting& setting, glm::vec2 box, float smallestScale) {
    if (TextLayout full = Typeset(text, setting); smallestScale >= 1 || Fits(full, box)) return full;

    // The smallest scale is taken without a trial, so the result may still overflow the box there.
    // From 0.5 the first trial is 0.75.
    float fitting = smallestScale;
    float tooLarge = 1;
    for (int step = 0; step < fittingSteps; ++step) {
        const float scale = (fitting + tooLarge) / 2;
        (Fits(Typeset(text, setting, scale), box) ? fitting : tooLarge) = scale;
    }
    return Typeset(text, setting, fitting);
}
