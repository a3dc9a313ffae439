#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// The little JSON that the game reads and writes.
namespace Json {

/// A text as a JSON string, quotes included.
std::string Quoted(std::string_view text);

/// The top-level members of an object, each as text: a string as it is, a number or truth value as its literal,
/// anything else as "". Nothing when `json` is not an object.
std::optional<std::map<std::string, std::string>> ReadObject(std::string_view json);

/// The array in the member `name` of an object; nothing when there is none of that type.
/// T is bool, int, float or std::string.
template <class T>
std::optional<std::vector<T>> ReadArray(std::string_view json, const std::string& name);

/// An object whose only member is an array. T is as for ReadArray.
template <class T>
std::string WriteArray(const std::string& name, const std::vector<T>& array);

}  // namespace Json
