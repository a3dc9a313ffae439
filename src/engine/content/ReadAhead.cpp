#include "engine/content/ReadAhead.h"

#include "engine/content/Content.h"

namespace {

/// Enough to finish within the second that the start-up loader waits.
constexpr int filesPerStep = 3;

}  // namespace

ReadAhead::ReadAhead() : unread(TheContent().Files("")) {}

void ReadAhead::Step() {
    for (int i = 0; i < filesPerStep && !unread.empty(); ++i) {
        const std::string file = std::move(unread.back());
        unread.pop_back();
        TheContent().File(file);
    }
}
