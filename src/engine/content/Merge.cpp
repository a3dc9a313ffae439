/*
 * Edits authored maps in place, going down key by key where both sides are maps.
 */
#include "engine/content/Merge.h"

Node& Section(Node& map, std::string_view key) {
    for (Node& entry : map.Edit())
        if (entry.Key() == key) return entry;
    // A null node counts as an empty map, so callers can add to it at once.
    return map.Set(std::string(key), map.Derive(Node::Kind::Null));
}

// Merging {b: 3} into a value {a: 1, b: 2} gives {a: 1, b: 3}; merging a list or a scalar drops
// both old keys.
void Merge(Node& map, const std::string& key, const Node& value) {
    const Node* old = map.Find(key);
    if (!old || !old->IsMap() || !value.IsMap()) {
        map.Set(key, value);
        return;
    }
    Node& merged = Section(map, key);
    for (const Node& entry : value.Entries()) Merge(merged, entry.Key(), entry);
}
