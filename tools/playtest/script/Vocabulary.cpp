/*
 * Keeps one table of entries by name for each entry type, so a command and a reading may share a
 * name.
 */
#include "playtest/script/Vocabulary.h"

namespace {

template <class Entry>
std::map<std::string_view, Entry>& Table() {
    // Built on the first call, so other files can add entries while their own globals are
    // initialized, in whatever order that happens.
    static std::map<std::string_view, Entry> table;
    return table;
}

template <class Entry>
bool Add(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries)
        if (!Table<Entry>().emplace(entry.name, entry).second)
            throw std::logic_error(std::string(entry.name) + " twice");
    return true;
}

template <class Entry>
const Entry* Find(std::string_view name) {
    const auto found = Table<Entry>().find(name);
    // Map entries stay where they are when others are added, so the pointer remains valid.
    return found == Table<Entry>().end() ? nullptr : &found->second;
}

}  // namespace

bool AddCommands(std::initializer_list<Command> commands) {
    return Add(commands);
}
bool AddReadings(std::initializer_list<Reading> readings) {
    return Add(readings);
}
const Command* FindCommand(std::string_view name) {
    return Find<Command>(name);
}
const Reading* FindReading(std::string_view name) {
    return Find<Reading>(name);
}
