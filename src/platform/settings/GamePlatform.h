#pragma once

#include <optional>
#include <string_view>

/// The store that a build is made for.
enum class GamePlatform { Unset, iOS, GooglePlay, AndroidChina };

/// The build that "ios", "google" or "china" names.
inline std::optional<GamePlatform> ParseStore(std::string_view name) {
    if (name == "ios") return GamePlatform::iOS;
    if (name == "google") return GamePlatform::GooglePlay;
    if (name == "china") return GamePlatform::AndroidChina;
    return std::nullopt;
}
