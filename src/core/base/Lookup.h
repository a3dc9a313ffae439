#pragma once

#include <string_view>

#include "engine/base/Log.h"

/// The value that a map holds under a key, or null.
template <class Map, class Key>
auto* Lookup(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}

/// The entry of an authored list, or null when the list is too short for it. A mistake in the content is reported
/// by the list's name, and the caller goes on without the entry.
template <class List>
auto* Entry(List& list, std::ptrdiff_t index, std::string_view name) {
    const bool isThere = index >= 0 && index < std::ssize(list);
    if (!isThere) Log::Error("{} has no entry {}", name, index);
    return isThere ? &list[static_cast<std::size_t>(index)] : nullptr;
}
