#pragma once

#include "platform/text/Json.h"

/// JSON arrays of bool, int, float or std::string.
namespace JsonHelper {

/// The object that holds an array, since only objects are read and written.
template <class T>
struct Wrapper {
    /// Empty when the text has no array of T.
    static Wrapper FromJson(const std::string& json) {
        return {Json::ReadArray<T>(json, "array").value_or(std::vector<T>())};
    }
    std::string ToJson() const { return Json::WriteArray("array", array); }

    std::vector<T> array;
};

/// Reads "[1, 2]". A text that is no array of T gives an empty one.
template <class T>
std::vector<T> getJsonArray(const std::string& json) {
    return Wrapper<T>::FromJson("{ \"array\": " + json + "}").array;
}

/// Writes an object whose only member is "array".
template <class T>
std::string arrayToJson(const std::vector<T>& array) {
    return Wrapper<T>{array}.ToJson();
}

}  // namespace JsonHelper
