/*
 * Passes each line to the living listeners in the order they were made, then echoes warnings and
 * errors if none of them objects.
 */
#include "engine/base/Log.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace Log {
namespace {

std::mutex mutex;
std::vector<Listener*> listeners;

}  // namespace

void Write(Level level, std::string_view text) {
    // Held during the callbacks, so a listener must not be made or destroyed inside one.
    const std::scoped_lock lock(mutex);
    bool echo = level != Level::Info;
    for (Listener* listener : listeners) {
        listener->callback(level, text);
        echo = echo && listener->echo == Listener::Echo::Keep;
    }
    if (echo) std::fputs(fmt::format("{}: {}\n", level == Level::Error ? "error" : "warning", text).c_str(), stderr);
}

Listener::Listener(Callback callback, Echo echo) : callback(std::move(callback)), echo(echo) {
    const std::scoped_lock lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    // Waits for a Write under way, so no callback runs on a destroyed listener.
    const std::scoped_lock lock(mutex);
    std::erase(listeners, this);
}

}  // namespace Log
