/*
 * Keeps named numbers in a list searched by name, where the last `Set` or `Trigger` decides
 * whether an entry is a trigger.
 */
#include "engine/animation/animator/Parameters.h"

#include <algorithm>

void Parameters::Set(std::string_view name, float value) {
    Entry& entry = At(name);
    entry.value = value;
    entry.isTrigger = false;
}

void Parameters::Trigger(std::string_view name) {
    Entry& entry = At(name);
    entry.value = 1;
    entry.isTrigger = true;
}

bool Parameters::Consume(std::string_view name) {
    // Erasing the entry makes `Get` return 0 again; plain values stay.
    return std::erase_if(entries, [&](const Entry& entry) { return entry.isTrigger && entry.name == name; }) > 0;
}

float Parameters::Get(std::string_view name) const {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    return found == entries.end() ? 0 : found->value;
}

Parameters::Entry& Parameters::At(std::string_view name) {
    const auto found = std::ranges::find(entries, name, &Entry::name);
    // The reference is good only until entries are next added or erased, since the vector may move
    // them.
    return found == entries.end() ? entries.emplace_back(Entry{std::string(name)}) : *found;
}
