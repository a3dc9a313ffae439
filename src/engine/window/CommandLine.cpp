/*
 * Reads the arguments against one table made of the built-in options and the program's extras,
 * which also supplies the help text. Parse looks up each name, takes the next argument if the
 * option has a value, and either applies it to the result or files it among the extra values. Bad
 * input ends in std::invalid_argument.
 */
#include "engine/window/CommandLine.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/base/Strings.h"
#include "engine/window/Window.h"

namespace {

constexpr int longestSide = 8192;

std::uint64_t ParseSeed(std::string_view text) {
    if (const auto seed = ParseNumber<std::uint64_t>(text)) return *seed;
    throw std::invalid_argument(fmt::format("bad seed '{}': give a whole number, 0 or more", text));
}

struct Option {
    std::string_view name, valueName, meaning;
    void (*apply)(CommandLine&, std::string_view value);  ///< Null for an extra.
};

constexpr Option options[] = {
    {"--data-dir", "DIR", "keep the save and pictures in DIR (default: the XDG data folder)",
     [](CommandLine& line, std::string_view value) { line.dataFolder = value; }},
    {"--size", "WxH", "the size of the window (default: 1280x720)",
     [](CommandLine& line, std::string_view value) { line.size = ParsePixelSize(value); }},
    {"--fullscreen", "", "fill the screen", [](CommandLine& line, std::string_view) { line.fullscreen = true; }},
    {"--seed", "N", "start the random numbers from N",
     [](CommandLine& line, std::string_view value) { line.seed = ParseSeed(value); }},
    {"--help", "", "print this text", [](CommandLine& line, std::string_view) { line.help = true; }},
    {"--version", "", "print the version", [](CommandLine& line, std::string_view) { line.version = true; }},
};

// The built-in options come first, so OptionNamed finds them before an extra of the same name.
std::vector<Option> OptionsWith(std::span<const CommandLine::Extra> extras) {
    std::vector<Option> all(std::begin(options), std::end(options));
    // Leaves `apply` out and so null, by which Parse tells an extra from a built-in option.
    for (const auto& [name, valueName, meaning] : extras) all.push_back({name, valueName, meaning});
    return all;
}

// The result points into `all`, which must outlive it.
const Option& OptionNamed(const std::vector<Option>& all, std::string_view name) {
    const auto option = std::ranges::find(all, name, &Option::name);
    if (option == all.end()) throw std::invalid_argument(fmt::format("unknown option '{}' (see --help)", name));
    return *option;
}

}  // namespace

CommandLine CommandLine::Parse(std::span<const std::string_view> arguments, std::span<const Extra> extras) {
    const std::vector<Option> all = OptionsWith(extras);
    CommandLine line;
    for (auto next = arguments.begin(); next != arguments.end(); ++next) {
        const Option& option = OptionNamed(all, *next);
        // Steps on to the value only for an option that takes one, and refuses an empty value like
        // a missing one. Whatever follows is taken as the value, even if it looks like an option.
        // For a switch `next` stays on the name.
        if (!option.valueName.empty() && (++next == arguments.end() || next->empty()))
            throw std::invalid_argument(fmt::format("{} needs a value: {}", option.name, option.valueName));
        if (option.apply) {
            option.apply(line, *next);
        } else {
            // An extra switch gets its own name as its value, so its presence is what counts. The
            // key is a view of the extra's name, whose characters must outlive the result. Given
            // twice, the last value stays.
            line.extraValues[option.name] = *next;
        }
    }
    return line;
}

std::string CommandLine::Usage(std::string_view program, std::span<const Extra> extras) {
    std::string text = fmt::format("Usage: {} [OPTIONS]\n\n", program);
    // Pads name and value name to 18 columns: "--size WxH" has 10 characters and gets 8 blanks, so
    // the meanings line up.
    for (const Option& option : OptionsWith(extras))
        text += fmt::format("  {:<18}{}\n", fmt::format("{} {}", option.name, option.valueName), option.meaning);
    return text;
}

PixelSize ParsePixelSize(std::string_view text) {
    constexpr PixelSize least = Window::smallestSize;
    const std::size_t cross = text.find('x');
    // A part that is not a number becomes 0, which the check of the smallest size refuses. Without
    // an 'x' the whole text is read as the width and the height is 0, so "1280" fails while
    // "1280x720" gives 1280 and 720.
    const int width = ParseNumber<int>(text.substr(0, cross)).value_or(0);
    const int height = cross == text.npos ? 0 : ParseNumber<int>(text.substr(cross + 1)).value_or(0);
    if (width >= least.width && height >= least.height && std::max(width, height) <= longestSide)
        return {width, height};
    throw std::invalid_argument(
        fmt::format("bad size '{0}': give WxH, from {1}x{2} to {3}x{3}", text, least.width, least.height, longestSide));
}
