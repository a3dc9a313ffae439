/*
 * Starts the behaviours that are due, then visits those listed for a hook. `Add` and `Remove`
 * choose between `starting` and the hook lists by the `started` flag.
 */
#include "engine/scene/Behaviours.h"

void Behaviours::Start() {
    // One that is added during a pass waits for the next, hence the loop.
    while (starting.Size() > 0) {
        starting.ForEach([this](Behaviour& behaviour) {
            // Must precede the flag: once that is set, `Remove` no longer looks in `starting`.
            Remove(behaviour);
            behaviour.started = true;
            Add(behaviour);
            behaviour.Object().Guard([&] { behaviour.OnStart(); });
        });
    }
}

void Behaviours::Add(Behaviour& behaviour) {
    if (!behaviour.started) return starting.Add(behaviour);
    for (int hook = 0; hook < Behaviour::hookCount; ++hook)
        if (!behaviour.skips[hook]) hooked[hook].Add(behaviour);
}

void Behaviours::Remove(Behaviour& behaviour) {
    if (!behaviour.started) return starting.Remove(behaviour);
    for (int hook = 0; hook < Behaviour::hookCount; ++hook)
        if (!behaviour.skips[hook]) hooked[hook].Remove(behaviour);
}

void Behaviours::Visit(Behaviour::Hook hook, void (Behaviour::*method)()) {
    Start();
    hooked[static_cast<int>(hook)].ForEach(
        [method](Behaviour& behaviour) { behaviour.Object().Guard([&] { (behaviour.*method)(); }); });
}
