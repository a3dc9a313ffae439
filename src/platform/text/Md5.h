#pragma once

#include <string>
#include <string_view>

/// The MD5 digest of some bytes, as 32 lower-case hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
