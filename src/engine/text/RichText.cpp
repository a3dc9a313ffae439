/*
 * Turns a text into single characters, each with the size and colour in force where it stands. The
 * rich reader decodes the text first, then at each position either takes a whole tag, which
 * changes the open values, or emits one character with the innermost of them. Sizes and colours
 * are kept on separate stacks, so tags of the two kinds may overlap without nesting properly.
 */
#include "engine/text/RichText.h"

#include "engine/base/Strings.h"
#include "engine/text/Utf8.h"

namespace {

constexpr float largestSize = 1000;
constexpr std::size_t longestTag = 24;

constexpr std::pair<std::string_view, std::string_view> namedColors[] = {
    {"white", "#FFFFFF"}, {"black", "#000000"},  {"red", "#FF0000"},    {"green", "#00FF00"},
    {"blue", "#0000FF"},  {"yellow", "#FFFF00"}, {"orange", "#FF8000"}, {"purple", "#A020F0"},
};

std::optional<float> ParseSize(std::string_view text) {
    const auto size = ParseNumber<float>(text);
    // A size outside the range gives no value, so "<size=0>" shows as ordinary text.
    return size && *size > 0 && *size <= largestSize ? size : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text) {
    for (const auto& [name, code] : namedColors) {
        if (text == name) return Color::Parse(code);
    }
    return Color::Parse(text);
}

/// The values of the open tags of one kind.
template <class T>
class OpenTags {
public:
    /// False when there is no value, which makes the tag ordinary text.
    bool Open(std::optional<T> value) {
        if (value) values.push_back(*value);
        return value.has_value();
    }

    bool Close() {
        // A closing tag with nothing open is still taken as a tag, so it vanishes from the text.
        if (!values.empty()) values.pop_back();
        return true;
    }

    std::optional<T> Innermost() const { return values.empty() ? std::nullopt : std::optional(values.back()); }

private:
    std::vector<T> values;
};

struct Markup {
    /// Acts on the tag that `text` starts with, and gives its length: 0 when there is no tag that we know.
    std::size_t TakeTag(std::u32string_view text) {
        if (text.front() != '<') return 0;
        // The bracket must be among the first few characters, which keeps a lone '<' from
        // searching the whole text. For "<color=#FFC226>" it is found at 14, and the length given
        // is 15.
        const std::size_t close = text.substr(0, longestTag).find('>');
        return close != text.npos && Apply(Utf8::Encode(text.substr(1, close - 1))) ? close + 1 : 0;
    }

    bool Apply(std::string_view tag) {
        // Without a '=' the sum wraps round to 0 and the value is the whole tag; closing tags
        // don't read it.
        const std::string_view value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("size=")) return sizes.Open(ParseSize(value));
        if (tag.starts_with("color=")) return colors.Open(ParseColor(value));
        if (tag == "/size") return sizes.Close();
        if (tag == "/color") return colors.Close();
        return false;
    }

    OpenTags<float> sizes;
    OpenTags<Color> colors;
};

}  // namespace

std::vector<StyledCharacter> ParseRichText(std::string_view text) {
    const std::u32string codes = Utf8::Decode(text);
    std::vector<StyledCharacter> characters;
    Markup markup;
    for (std::u32string_view rest = codes; !rest.empty();) {
        if (const std::size_t length = markup.TakeTag(rest)) {
            rest.remove_prefix(length);
        } else {
            characters.push_back({rest.front(), markup.sizes.Innermost(), markup.colors.Innermost()});
            // Only the '<' of a failed tag is passed over, so "<<size=12>" gives one '<' and then
            // a working tag.
            rest.remove_prefix(1);
        }
    }
    return characters;
}

std::vector<StyledCharacter> ParsePlainText(std::string_view text) {
    std::vector<StyledCharacter> characters;
    for (const char32_t code : Utf8::Decode(text)) characters.push_back({code});
    return characters;
}
