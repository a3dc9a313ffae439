#pragma once

#include "platform/text/Json.h"

/// JSON arrays of bool, int, float or std::string.
namespace JsonHelper {

/// Reads "[1, 2]". A text that is no array of T gives an empty one.
template <class T>
std::vector<T> getJsonArray(const std::string& json) {
    return Json::ReadArray<T>("{ \"array\": " + json + "}", "array").value_or(std::vector<T>());
}

/// Writes an object whose only member is "array".
template <class T>
std::string arrayToJson(const std::vector<T>& array) {
    return Json::WriteArray("array", array);
}

}  // namespace JsonHelper
