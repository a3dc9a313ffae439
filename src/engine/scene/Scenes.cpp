/*
 * Holds at most one load request and carries it out when Advance is called. Load and LoadHeldBack
 * merely record it; Advance either reads the scene ahead or hands it to Activate.
 */
#include "engine/scene/Scenes.h"

#include <utility>

#include "engine/base/Log.h"
#include "engine/content/Build.h"
#include "engine/content/Templates.h"
#include "engine/scene/World.h"

void Scenes::Load(int index) {
    if (index < 0 || index >= std::ssize(names)) return Log::Error("there is no scene {}", index);
    pending = Request{index};
}

void Scenes::LoadHeldBack(int index) {
    Load(index);
    // A refused Load leaves an earlier request in place, which must not be held back instead.
    if (pending && pending->index == index) pending->allowed = false;
}

void Scenes::AllowActivation() {
    if (pending) pending->allowed = true;
}

float Scenes::Progress() const {
    if (!pending) return 1;
    return pending->ready ? readyProgress : 0;
}

void Scenes::OnLoaded(Owner owner, std::function<void(int)> handler) {
    std::erase_if(handlers, [](const Handler& each) { return !each.owner; });
    handlers.push_back({owner, std::move(handler)});
}

void Scenes::Advance() {
    if (!pending) return;
    // Emptied first, so that a Load made by a hook or handler during activation is kept for the
    // next Advance.
    if (pending->allowed) return Activate(std::exchange(pending, std::nullopt)->index);
    App().Use<Templates>().Scene(names[pending->index]);
    pending->ready = true;
}

void Scenes::Activate(int index) {
    // Read before anything is destroyed, so content that throws leaves the old scene standing.
    const Node& scene = App().Use<Templates>().Scene(names[index]);
    TheWorld().DestroyScene();
    TheWorld().Sweep();
    App().TellServices(&Service::OnSceneUnloaded);

    current = index;
    TheWorld().Activate(BuildScene(scene));
    App().Use<Templates>().ForgetScene(names[index]);
    // Runs over a copy, since a handler may call OnLoaded and change the list.
    for (const Handler& handler : std::vector(handlers)) handler.owner.Run([&] { handler.run(index); });
}
