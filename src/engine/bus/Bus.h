#pragma once

#include <functional>
#include <list>

#include "engine/app/Service.h"
#include "engine/base/Strings.h"
#include "engine/scene/Owner.h"

/// Carries messages by name to their listeners, in the order in which those were added. A listener that is removed
/// during a broadcast hears no more of it; one that is added hears the next. Use it through `Message`.
class Bus : public Service {
public:
    using Handler = std::function<void(const void* arguments)>;

    void Add(const Component& listener, std::string_view name, const std::type_info& signature, Handler handler);
    /// Without a name, from every message.
    void Remove(const Component& listener, std::string_view name = {});
    void Broadcast(std::string_view name, const std::type_info& signature, const void* arguments);

    /// Told the name of every broadcast, through all scenes. For tools.
    std::function<void(std::string_view)> observer;

private:
    struct Listener {
        const Component* component;
        Owner owner;
        const std::type_info* signature;
        Handler handler;
    };
    struct Channel {
        std::list<Listener> listeners;
        int broadcasts = 0;

        void Remove(const Component& component);
        void Prune();
    };

    void OnSceneUnloaded() override { channels.clear(); }

    StringMap<Channel> channels;
};
