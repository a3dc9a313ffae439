#pragma once

#include <tuple>

#include "engine/app/Application.h"
#include "engine/bus/Bus.h"

/// A message's name together with its arguments, so that a wrong signature does not compile:
///
///     inline constexpr Message<int> GetCoin{"GetCoin"};
///     GetCoin.Broadcast(5);
template <class... Args>
struct Message {
    std::string_view name;

    void Broadcast(const Args&... args) const {
        const Arguments arguments{args...};
        App().Use<Bus>().Broadcast(name, typeid(Arguments), &arguments);
    }

    /// A behaviour uses its own `Listen`.
    template <class Handler>
    void Listen(const Component& listener, Handler handler) const {
        App().Use<Bus>().Add(listener, name, typeid(Arguments), [handler](const void* arguments) {
            if constexpr (std::is_invocable_v<const Handler&, const Args&...>) {
                std::apply(handler, *static_cast<const Arguments*>(arguments));
            } else {
                handler();
            }
        });
    }

private:
    using Arguments = std::tuple<Args...>;
};
