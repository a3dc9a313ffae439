/*
 * Judges a place for a line wrap from the two characters beside it alone: refusals are tested
 * first, then the reasons to allow a break.
 */
#include "engine/text/LineBreaks.h"

#include <string_view>

namespace {

constexpr std::u32string_view closingMarks = U"，。、！？：；）」』】》〉”’…—～％·,.!?:;)]}%";
constexpr std::u32string_view openingMarks = U"（「『【《〈“‘([{";
constexpr char32_t noBreakSpace = 0xA0;
constexpr char32_t wideSpace = 0x3000;

bool IsOneOf(std::u32string_view set, char32_t character) {
    return set.find(character) != set.npos;
}

/// Ideographs, kana and their punctuation: the scripts that are written without spaces.
bool IsWide(char32_t code) {
    return (code >= 0x2E80 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF) ||
           (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

}  // namespace

bool IsBlank(char32_t character) {
    return character <= ' ' || character == noBreakSpace || character == wideSpace;
}

bool CanBreakBetween(char32_t before, char32_t after) {
    // No break comes before a blank, so in a run of spaces only the place after the last one can
    // serve.
    if (IsBlank(after) || before == noBreakSpace) return false;
    if (IsOneOf(closingMarks, after) || IsOneOf(openingMarks, before)) return false;
    // A hyphen before a digit holds: "3-4" stays whole, while "well-known" may part before the k.
    return IsBlank(before) || (before == '-' && after > '9') || IsWide(before) || IsWide(after);
}
