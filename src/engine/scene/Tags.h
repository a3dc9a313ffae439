#pragma once

#include <span>
#include <string_view>

/// The tags that objects may carry. Each is declared once, in code, and content that gives an object any other fails,
/// as a misspelt layer does: a tag that nothing compares against would make its object inert without a word.
namespace Tags {

/// The engine's own: the camera that the screen shows.
inline constexpr std::string_view MainCamera = "MainCamera";

/// Adds names to the list, from a static initialiser as `AUTHORABLE` does. The names must outlive the program.
bool Declare(std::span<const std::string_view> names);
/// The empty tag, which an object has until it is given one, is always declared.
bool IsDeclared(std::string_view name);

}  // namespace Tags
