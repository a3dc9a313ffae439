#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

/// What the program was asked for when it was started.
struct CommandLine {
    /// An option of the program's own. One without a `valueName` is a switch.
    struct Extra {
        std::string_view name, valueName, meaning;
    };

    /// Takes the arguments without the program's name. Throws std::invalid_argument with one line for the user.
    static CommandLine Parse(std::span<const std::string_view> arguments, std::span<const Extra> extras = {});
    /// The text of --help.
    static std::string Usage(std::string_view program, std::span<const Extra> extras = {});

    std::string dataFolder;  ///< Empty for the desktop's usual place.
    PixelSize size{1280, 720};
    std::optional<std::uint64_t> seed;
    bool fullscreen = false, help = false, version = false;
    std::map<std::string_view, std::string> extraValues;  ///< The extras that were given, by name.
};

/// Reads a size such as 1280x720. Throws std::invalid_argument when it is malformed, tiny or huge.
PixelSize ParsePixelSize(std::string_view text);
