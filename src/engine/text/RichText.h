#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// A character with what the tags around it ask for.
struct StyledCharacter {
    char32_t code = 0;
    std::optional<float> size;
    std::optional<Color> color;
};

/// Reads `<size=12>` and `<color=white>` or `<color=#FFC226>`, which nest and hold until `</size>`, `</color>` or
/// the end of the text. Anything else between angle brackets is ordinary text.
std::vector<StyledCharacter> ParseRichText(std::string_view text);

/// Takes every character as it stands, for text that a player typed.
std::vector<StyledCharacter> ParsePlainText(std::string_view text);
