#pragma once

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

/// The pieces between the separators, empty ones included. They point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// Without white space at either end.
std::string_view Trim(std::string_view text);

inline bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

/// The finite number that the whole text spells, if it does.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    const bool isSound = error == std::errc() && end == text.data() + text.size() && std::isfinite(number);
    return isSound ? std::optional(number) : std::nullopt;
}

struct StringHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>()(text); }
};

/// A map that a `string_view` can search without being copied. It has no order: never let play depend on one.
template <class T>
using StringMap = std::unordered_map<std::string, T, StringHash, std::equal_to<>>;
