#pragma once

#include <deque>
#include <functional>

#include "engine/app/Application.h"

/// Parses content in frames that have time to spare, so that no scene load or first spawn has to, and then makes what
/// is made from it once for the whole application.
class ReadAhead : public Service {
public:
    ReadAhead();

    /// Once all is parsed, `make` runs in a step of its own, in the order given: what a scene would otherwise make as
    /// it starts, in its first frame, which shows.
    void ThenMake(std::function<void()> make);
    /// Takes a few milliseconds, or one thing made, and nothing once all is read and made.
    void Step();

private:
    std::vector<std::string> unread;
    std::deque<std::function<void()>> toMake;
};
