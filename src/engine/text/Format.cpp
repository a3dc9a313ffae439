/*
 * Fills places such as {0} or {1:N2} in a text with arguments. FormatList finds the places, Fill
 * picks the argument, and FormatNumber writes it in the parsed style. Numbers are handled as a
 * plain row of digits, which Punctuate then pads, points and groups. A style that is not
 * understood gives the plain number, and a place that names no argument stays in the text.
 */
#include "engine/text/Format.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/format.h>

#include "engine/base/Strings.h"

namespace {

// A letter style that asks for more counts as unknown, so "F21" writes the number plainly.
constexpr std::size_t mostDigits = 20;

struct NumberStyle {
    std::size_t wholeDigits = 1;
    std::size_t decimals = 0;
    bool grouped = false;
};

std::optional<NumberStyle> ParseStyle(std::string_view style) {
    if (style.empty()) return std::nullopt;
    // A style of zeros sets the least number of digits: "000" turns 7 into 007.
    if (style.find_first_not_of('0') == style.npos) return NumberStyle{.wholeDigits = style.size()};

    const auto digits = ParseNumber<std::size_t>(style.substr(1));
    // A letter may stand alone, but whatever follows it must be a number.
    if (digits ? *digits > mostDigits : style.size() > 1) return std::nullopt;
    switch (style.front()) {
    case 'n':
    case 'N': return NumberStyle{.decimals = digits.value_or(2), .grouped = true};
    case 'f':
    case 'F': return NumberStyle{.decimals = digits.value_or(2)};
    case 'd':
    case 'D': return NumberStyle{.wholeDigits = digits.value_or(1)};
    default: return std::nullopt;
    }
}

/// The number's digits without sign or point; the last `decimals` of them are its fraction.
std::string Digits(std::int64_t number, std::size_t decimals) {
    // Cutting the sign from the text also works for the lowest integer, which has no positive
    // counterpart. With 2 decimals, 5 becomes "500".
    return std::to_string(number).substr(number < 0 ? 1 : 0) + std::string(decimals, '0');
}

std::string Digits(double number, std::size_t decimals) {
    // Rounds halves away from zero before formatting, which would round them to even: with no
    // decimals, 2.5 gives "3". With 2 decimals, 3.14159 gives "314".
    return fmt::format("{:.0f}", std::round(std::abs(number) * std::pow(10.0, decimals)));
}

std::string Punctuate(std::string digits, bool negative, const NumberStyle& style) {
    const bool isZero = digits.find_first_not_of('0') == digits.npos;
    // Leaves room for the whole digits before the point: 0.05 with 2 decimals arrives as "5" and
    // is padded to "005", then becomes 0.05.
    const std::size_t length = std::max(digits.size(), style.wholeDigits + style.decimals);
    digits.insert(0, length - digits.size(), '0');

    // Commas go in from the right, so the positions still to come do not shift: 1234567 becomes
    // 1234,567 and then 1,234,567.
    std::size_t point = length - style.decimals;
    if (style.decimals > 0) digits.insert(point, ".");
    while (style.grouped && point > 3) digits.insert(point -= 3, ",");
    // A number that rounds to zero loses its sign: -0.001 with 2 decimals is 0.00.
    return negative && !isZero ? "-" + digits : digits;
}

std::string Write(std::string_view text, std::optional<NumberStyle>) {
    return std::string(text);
}

template <class Number>
std::string Write(Number number, std::optional<NumberStyle> style) {
    // Infinity and NaN have no digits to arrange.
    if (!style || !std::isfinite(number)) return fmt::to_string(number);
    return Punctuate(Digits(number, style->decimals), number < 0, *style);
}

/// The text for what stands between a pair of braces, if that names one of the arguments.
std::optional<std::string> Fill(std::string_view place, std::span<const FormatArgument> arguments) {
    const std::size_t colon = place.find(':');
    const auto index = ParseNumber<std::size_t>(place.substr(0, colon));
    if (!index || *index >= arguments.size()) return std::nullopt;
    return FormatNumber(arguments[*index], colon == place.npos ? "" : place.substr(colon + 1));
}

}  // namespace

std::string FormatNumber(FormatArgument number, std::string_view style) {
    return std::visit([style](auto value) { return Write(value, ParseStyle(style)); }, number.value);
}

std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments) {
    std::string result;
    while (!text.empty()) {
        const std::size_t close = text.front() == '{' ? text.find('}') : text.npos;
        if (const auto filled = close == text.npos ? std::nullopt : Fill(text.substr(1, close - 1), arguments)) {
            // Goes straight to the result, so braces inside an argument are not read as places.
            result += *filled;
            text.remove_prefix(close + 1);
        } else {
            result += text.front();
            // Doubled braces stand for one: "{{0}}" gives {0}.
            text.remove_prefix(text.starts_with("{{") || text.starts_with("}}") ? 2 : 1);
        }
    }
    return result;
}
