#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One value to put into a text: a whole number, a fraction or a string. It does not own a string.
struct FormatArgument {
    FormatArgument(std::integral auto number) : value(static_cast<std::int64_t>(number)) {}
    FormatArgument(float number) : value(number) {}
    FormatArgument(double number) : value(number) {}
    FormatArgument(std::string_view text) : value(text) {}
    FormatArgument(const std::string& text) : value(std::string_view(text)) {}
    FormatArgument(const char* text) : value(std::string_view(text)) {}

    std::variant<std::int64_t, float, double, std::string_view> value;
};

/// Writes a number in one of these styles, the same in every language (letters in either case):
///
///     "n0"    1,234       "N2"    1,234.50       "F1"  1234.5
///     "D2"    07          "0000"  0512           ""    as short as possible: 7, 0.15
///
/// Halves round away from zero. An unknown style counts as "".
std::string FormatNumber(FormatArgument number, std::string_view style = {});

/// What `Format` does, for a list of arguments that is only known at run time.
std::string FormatList(std::string_view text, std::span<const FormatArgument> arguments);

/// Replaces "{0}", "{1:D2}" and so on with the arguments, in the styles of `FormatNumber`; "{{" and "}}" give one
/// brace. Safe for any text: a stray brace, or a place without an argument, is left as it stands.
template <class... Arguments>
std::string Format(std::string_view text, const Arguments&... arguments) {
    return FormatList(text, std::array<FormatArgument, sizeof...(Arguments)>{FormatArgument(arguments)...});
}
