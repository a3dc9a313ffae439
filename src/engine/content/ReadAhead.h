#pragma once

#include "engine/app/Application.h"

/// Parses content in frames that have time to spare, so that no scene load or first spawn has to.
class ReadAhead : public Service {
public:
    ReadAhead();

    /// Takes a few milliseconds, and nothing once all is read.
    void Step();

private:
    std::vector<std::string> unread;
};
