/*
 * Keeps an object's activity in step with that of its parents, and runs component hooks when it
 * changes. `SetActive` first updates the flags of the whole subtree while gathering the
 * components, and only then runs hooks, so that no hook meets a half-updated tree.
 */
#include "engine/scene/SceneObject.h"

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/content/ClassInfo.h"
#include "engine/scene/World.h"

void SceneObject::SetActive(bool value) {
    if (activeSelf == value) return;
    activeSelf = value;
    std::vector<Component*> changed;
    Propagate(changed);
    RunHooks(changed);
}

void SceneObject::Propagate(std::vector<Component*>& changed) {
    const bool due = activeSelf && !destroyed && (!parent || parent->active);
    // An unchanged state ends the descent, since what lies below depends on it. Switching on a
    // child of an inactive parent thus alters only `activeSelf`.
    if (active == due) return;
    active = due;
    if (!active) ++deactivations;
    for (const auto& component : components) changed.push_back(component.get());
    for (SceneObject* child : children) child->Propagate(changed);
}

void SceneObject::RunHooks(std::span<Component* const> changed) {
    for (const bool behaviours : {false, true}) {
        for (Component* component : changed)
            if (component->isBehaviour == behaviours) component->Create();
        // `Refresh` reads the state afresh, so a component whose object was deactivated by an
        // earlier hook is not enabled here.
        for (Component* component : changed)
            if (component->isBehaviour == behaviours) component->Refresh();
    }
}

void SceneObject::Destroy() {
    App().Use<World>().Destroy({this});
}

void SceneObject::SurviveLoads() {
    // The default `Keep::World` leaves it where it was in the world.
    SetParent(nullptr);
    survivesLoads = true;
}

Component& SceneObject::Attach(std::unique_ptr<Component> component, std::string_view alias) {
    Component& added = *components.emplace_back(std::move(component));
    added.object = this;
    added.alias = alias;
    added.Create();
    // Does nothing if `Create` has not run; on an inactive object both wait for activation.
    added.Refresh();
    return added;
}

void SceneObject::Call(std::string_view operation) {
    for (const auto& component : components) {
        const ClassInfo* info = ClassInfo::Of(*component);
        if (const BoundCall call = info ? info->Bind(operation, {}, this) : BoundCall()) {
            Guard([&, target = component.get()] { call(*target); });
            return;
        }
    }
    Log::Error("{}: nothing here has the operation {}", Path(), operation);
}

void SceneObject::Report(const std::exception& error) const {
    Log::Error("{}: {}", Path(), error.what());
}
