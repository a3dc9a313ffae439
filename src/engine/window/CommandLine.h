#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Picture.h"

/// What the program was asked for when it was started.
struct CommandLine {
    /// Takes the arguments without the program's name. Throws std::invalid_argument with one line for the user.
    static CommandLine Parse(std::span<const std::string_view> arguments);
    /// The text of --help.
    static std::string Usage(std::string_view program);

    std::string dataFolder;  ///< Empty for the desktop's usual place.
    PixelSize size{1280, 720};
    std::optional<std::uint64_t> seed;
    bool fullscreen = false, help = false, version = false;
};

/// Reads a size such as 1280x720. Throws std::invalid_argument when it is malformed, tiny or huge.
PixelSize ParsePixelSize(std::string_view text);
