#pragma once

/// The value that a map holds under a key, or null.
template <class Map, class Key>
auto* Lookup(Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found->second;
}
