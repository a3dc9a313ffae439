#include "engine/content/ReadAhead.h"

#include <chrono>

#include "engine/content/Content.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Enough to finish while the start-up loader fades in and fills its bar, whatever the pace of the frames.
constexpr auto stepTime = std::chrono::milliseconds(4);

}  // namespace

ReadAhead::ReadAhead() : unread(TheContent().Files("")) {}

void ReadAhead::ThenMake(std::function<void()> make) {
    toMake.push_back(std::move(make));
}

void ReadAhead::Step() {
    if (unread.empty() && !toMake.empty()) {
        const std::function<void()> make = std::move(toMake.front());
        toMake.pop_front();
        return make();
    }
    for (const auto end = Clock::now() + stepTime; !unread.empty() && Clock::now() < end;) {
        const std::string file = std::move(unread.back());
        unread.pop_back();
        TheContent().ReadAhead(file);
    }
}
