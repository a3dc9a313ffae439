/*
 * Converts between UTF-8 bytes and whole characters, where decoding accepts just the shortest form
 * of a valid character and replaces other bytes one at a time.
 */
#include "engine/text/Utf8.h"

#include <bit>
#include <optional>

namespace {

constexpr char32_t replacementCharacter = 0xFFFD;
constexpr int bitsPerTail = 6;
constexpr char32_t tailMask = 0x3F;

int EncodedLength(char32_t code) {
    return code < 0x80 ? 1 : code < 0x800 ? 2 : code < 0x10000 ? 3 : 4;
}

bool IsCharacter(char32_t code) {
    return code < 0xD800 || (code > 0xDFFF && code <= 0x10FFFF);
}

int LeadingOnes(char byte) {
    return std::countl_one(static_cast<unsigned char>(byte));
}

std::optional<char32_t> DecodeFirst(std::string_view text) {
    // The leading ones give the length in bytes: none for ASCII, while a single one marks a tail,
    // which can't start a character.
    const int length = LeadingOnes(text.front());
    if (length == 0) return text.front();
    if (length == 1 || length > 4 || length > std::ssize(text)) return std::nullopt;

    // Keeps the lead's payload. For E2 82 AC that is 2, and the tails make it 0x82, then 0x20AC.
    char32_t code = text.front() & (0x7F >> length);
    for (const char tail : text.substr(1, length - 1)) {
        if (LeadingOnes(tail) != 1) return std::nullopt;
        code = code << bitsPerTail | (tail & tailMask);
    }
    // Refuses overlong forms such as C0 80. Decode relies on this too, as it skips the encoded
    // length of the result.
    if (!IsCharacter(code) || EncodedLength(code) != length) return std::nullopt;
    return code;
}

}  // namespace

std::u32string Utf8::Decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        const auto code = DecodeFirst(text);
        characters += code.value_or(replacementCharacter);
        text.remove_prefix(code ? EncodedLength(*code) : 1);
    }
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters) {
    constexpr char32_t leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string text;
    for (const char32_t code : characters) {
        int tails = EncodedLength(code) - 1;
        // The lead takes the bits above all tails: 0x20AC has two, so 0xE0 | 2 gives E2.
        text += static_cast<char>(leads[tails] | code >> tails * bitsPerTail);
        while (tails-- > 0) text += static_cast<char>(0x80 | (code >> tails * bitsPerTail & tailMask));
    }
    return text;
}
