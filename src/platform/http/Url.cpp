/*
 * Joins the parts of an address into one string, letting a scheme or port inside the host setting
 * win over the separate fields.
 */
#include "platform/http/Url.h"

#include <fmt/format.h>

namespace {

bool IsUnreserved(char c) {
    const bool isLetter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return isLetter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

std::string PercentEncoded(const std::string& text) {
    std::string encoded;
    for (const char c : text) {
        // Works byte by byte: a space becomes %20. The cast keeps bytes above 127 from being
        // formatted as negative numbers.
        encoded += IsUnreserved(c) ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

bool EndsWithPort(const std::string& host) {
    // In "localhost:8000" the last character that is no digit is the colon, so a port is there; in
    // "server2" it is the "r".
    const std::size_t lastNonDigit = host.find_last_not_of("0123456789");
    return lastNonDigit != std::string::npos && host[lastNonDigit] == ':';
}

}  // namespace

std::string Url::Text() const {
    std::string text = host.find("://") == std::string::npos ? scheme + "://" + host : host;
    if (port != 0 && !EndsWithPort(host)) text += fmt::format(":{}", port);
    text += path;
    char separator = '?';
    for (const auto& [key, value] : query) {
        text += fmt::format("{}{}={}", separator, PercentEncoded(key), PercentEncoded(value));
        separator = '&';
    }
    return text;
}
