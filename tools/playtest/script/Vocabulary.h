#pragma once

#include "playtest/script/Script.h"

/// A line's first word. A file adds its own with `const bool added = AddCommands({...});`.
struct Command {
    std::string_view name;
    std::size_t leastArguments;
    void (*run)(Script&, Words arguments);
};

/// Something that a condition can ask about: "name" or "name.detail".
struct Reading {
    std::string_view name;
    std::string (*read)(Script&, std::string_view detail);
};

bool AddCommands(std::initializer_list<Command> commands);
bool AddReadings(std::initializer_list<Reading> readings);

/// Null for an unknown name.
const Command* FindCommand(std::string_view name);
const Reading* FindReading(std::string_view name);
