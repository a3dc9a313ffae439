#pragma once

#include "engine/scene/Behaviour.h"
#include "platform/outside/Sharing.h"

/// The end screen's share button. Whatever comes of sharing is only logged.
class UIShare : public Behaviour {
public:
    static void Describe(Type<UIShare>& type);

    /// Offers this run's picture on the platforms of the player's language. Without one it does nothing.
    void DoShare();
    static void ShareResultHandler(int reqID, Sharing::State state, SharePlatform platform,
                                   const Sharing::Result& result);

private:
    void OnStart() override { App().Use<Sharing>().onResult = ShareResultHandler; }
};
