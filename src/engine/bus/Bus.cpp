/*
 * Routes each message by name to a channel that holds its listeners. Add and Remove change a
 * channel's list and Broadcast walks it, while a count of running broadcasts decides whether dead
 * entries can be erased at once or must wait for a later Add or Remove.
 */
#include "engine/bus/Bus.h"

#include "engine/base/Log.h"

void Bus::Add(const Component& listener, std::string_view name, const std::type_info& signature, Handler handler) {
    Channel& channel = channels[std::string(name)];
    channel.Prune();
    channel.listeners.push_back({&listener, listener, &signature, std::move(handler)});
}

void Bus::Remove(const Component& listener, std::string_view name) {
    if (name.empty()) {
        for (auto& [each, channel] : channels) channel.Remove(listener);
    } else if (const auto found = channels.find(name); found != channels.end()) {
        found->second.Remove(listener);
    }
}

void Bus::Broadcast(std::string_view name, const std::type_info& signature, const void* arguments) {
    if (observer) observer(name);
    const auto found = channels.find(name);
    if (found == channels.end()) return;
    Channel& channel = found->second;

    // While this count is above zero, Prune erases nothing, so the iterator below stays valid even
    // when a handler removes its own listener.
    ++channel.broadcasts;
    auto listener = channel.listeners.begin();
    // The size is taken once: with two listeners, a third that the first one adds goes to the end
    // and is not reached.
    for (std::size_t left = channel.listeners.size(); left > 0; --left, ++listener) {
        listener->owner.Run([&] {
            if (*listener->signature != signature) return Log::Error("{} was sent with the wrong arguments", name);
            listener->handler(arguments);
        });
    }
    --channel.broadcasts;
}

void Bus::Channel::Remove(const Component& component) {
    // Without its owner an entry is dead, even if it cannot be erased yet.
    for (Listener& listener : listeners)
        if (listener.component == &component) listener.owner = {};
    Prune();
}

void Bus::Channel::Prune() {
    if (broadcasts == 0) listeners.remove_if([](const Listener& listener) { return !listener.owner; });
}
