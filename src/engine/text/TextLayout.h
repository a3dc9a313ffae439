#pragma once

#include <limits>
#include <vector>

#include <glm/vec2.hpp>

struct ShapedText;

/// How to set a text. Lengths are in the units of whatever shows it.
struct Typesetting {
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    float size = 16;
    float tracking = 0;     ///< Extra room between characters, in ems.
    float lineSpacing = 1;  ///< A factor on the distance between lines.
    float wrapWidth = unlimited;
    float alignment = 0;  ///< Where shorter lines sit: 0 left, 0.5 in the middle, 1 right.
};

/// Where the characters of a text stand. The block's top left corner is (0, 0), and y points up.
struct TextLayout {
    /// How far a line reaches above and below its baseline, in ems. Capitals, digits and ideographs all come out
    /// centred between the two.
    static constexpr float ascent = 0.95f;
    static constexpr float descent = 0.25f;

    struct Character {
        glm::vec2 origin{0};  ///< On the baseline.
        float width = 0;
        float size = 0;
    };

    std::vector<Character> characters;
    glm::vec2 size{0};
    int lineCount = 0;
    bool splitsWord = false;  ///< A word was wider than the wrap width, and had to be cut.
};

/// Breaks a text into lines and places its characters. `scale` shrinks every size, those of tags too.
TextLayout Typeset(const ShapedText& text, const Typesetting& setting, float scale = 1);

/// The same at the largest scale, from 1 down to `smallestScale`, at which the text fits into `box`.
TextLayout TypesetToFit(const ShapedText& text, const Typesetting& setting, glm::vec2 box, float smallestScale);
