/*
 * MD5Data writes the digits and a closing zero into a local buffer, which the returned string
 * copies.
 */
#include "platform/text/Md5.h"

#include <array>
#include <cstdint>

#include <md5.h>

std::string Md5Hex(std::string_view bytes) {
    std::array<char, MD5_DIGEST_STRING_LENGTH> digits{};
    return MD5Data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), digits.data());
}
