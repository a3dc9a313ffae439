#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

/// Splits a text into its characters. Every byte that is not valid UTF-8 becomes the replacement character.
std::u32string Decode(std::string_view text);

std::string Encode(std::u32string_view characters);

}  // namespace Utf8
