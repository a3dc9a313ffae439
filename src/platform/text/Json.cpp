/*
 * Wraps the JSON library so that callers deal only in standard strings, maps and vectors. Both
 * readers share a parse that does not throw, and they answer malformed text or a wrong shape with
 * an empty optional. Whatever is written goes through one dump that copes with broken UTF-8.
 */
#include "platform/text/Json.h"

#include <nlohmann/json.hpp>

namespace {

nlohmann::json Parse(std::string_view text) {
    return nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
}

std::string Dump(const nlohmann::json& value) {
    // An indent of -1 keeps the text on one line. Bytes that are not valid UTF-8 become the
    // replacement character, where the default handler would throw.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string TextOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    // Dumping recurses, so a deeply nested reply could overflow the stack.
    return value.is_number() || value.is_boolean() ? Dump(value) : "";
}

}  // namespace

namespace Json {

std::string Quoted(std::string_view text) {
    return Dump(text);
}

std::optional<std::map<std::string, std::string>> ReadObject(std::string_view json) {
    const nlohmann::json object = Parse(json);
    // Malformed text parses to a discarded value, which is no object either, so it ends here too.
    if (!object.is_object()) return std::nullopt;
    std::map<std::string, std::string> members;
    for (const auto& member : object.items()) members[member.key()] = TextOf(member.value());
    return members;
}

template <class T>
std::optional<std::vector<T>> ReadArray(std::string_view json, const std::string& name) {
    try {
        // A discarded value, a missing member and an element of the wrong type all throw here, so
        // one catch covers them. Numbers are converted rather than refused: 2.7 read as int gives
        // 2.
        return Parse(json).at(name).get<std::vector<T>>();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

template <class T>
std::string WriteArray(const std::string& name, const std::vector<T>& array) {
    nlohmann::json object;
    // Indexing turns the null value into an object. An empty vector still writes its member, as
    // [].
    object[name] = array;
    return Dump(object);
}

// The template bodies are visible only in this file, so another element type needs its own line in
// both lists.
template std::optional<std::vector<bool>> ReadArray(std::string_view, const std::string&);
template std::optional<std::vector<int>> ReadArray(std::string_view, const std::string&);
template std::optional<std::vector<float>> ReadArray(std::string_view, const std::string&);
template std::optional<std::vector<std::string>> ReadArray(std::string_view, const std::string&);
template std::string WriteArray(const std::string&, const std::vector<bool>&);
template std::string WriteArray(const std::string&, const std::vector<int>&);
template std::string WriteArray(const std::string&, const std::vector<float>&);
template std::string WriteArray(const std::string&, const std::vector<std::string>&);

}  // namespace Json
