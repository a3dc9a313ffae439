/*
 * Turns changes of a component's own switch and its object's activity into single calls of its
 * hooks.
 */
#include "engine/scene/Component.h"

#include "engine/content/Type.h"
#include "engine/scene/SceneObject.h"

void Component::Describe(Type<Component>& type) {
    type.Field("enabled", &Component::enabled).Operation("SetEnabled", &Component::SetEnabled);
}

void Component::SetEnabled(bool value) {
    enabled = value;
    Refresh();
}

bool Component::IsLive() const {
    return enabled && object->IsActive();
}

void Component::Create() {
    if (created || !object->IsActive()) return;
    created = true;
    object->Guard([this] { OnCreate(); });
}

void Component::Refresh() {
    if (!created || running == IsLive()) return;
    // Changed before the hooks run, so that a `SetEnabled` inside one is compared with the new
    // state.
    running = !running;
    SetRunning(running);
    object->Guard([this] { running ? OnEnable() : OnDisable(); });
}
