/*
 * Owns the objects in the order of their making and destroys them in two stages. Destroy marks,
 * silences and unlinks them but keeps their memory, so pointers to them hold until Sweep frees it.
 * Activate and Destroy both gather changes over a whole group before running hooks, so a hook
 * meets the group in its final state.
 */
#include "engine/scene/World.h"

#include <stdexcept>

SceneObject& World::Create(std::string name, SceneObject* parent) {
    SceneObject& object = CreateInactive(std::move(name), parent);
    object.SetActive(true);
    return object;
}

SceneObject& World::CreateInactive(std::string name, SceneObject* parent) {
    if (parent && parent->destroyed) throw std::runtime_error(parent->Path() + " is gone, and cannot hold " + name);
    // The list holds pointers, so this reference stays good when the list grows.
    SceneObject& object = *objects.emplace_back(new SceneObject(std::move(name)));
    if (parent) object.Link(parent);
    return object;
}

void World::Activate(std::span<SceneObject* const> roots) {
    std::vector<Component*> changed;
    for (SceneObject* root : roots) {
        root->activeSelf = true;
        root->Propagate(changed);
    }
    SceneObject::RunHooks(changed);
}

void World::Destroy(std::vector<SceneObject*> targets) {
    std::vector<SceneObject*> doomed;
    // Children are appended while the list is walked, hence the index: A and B, where A has a
    // child C, are visited as A, B, C. The flag skips an object that was named twice or came in
    // with its parent.
    for (std::size_t i = 0; i < targets.size(); ++i) {
        SceneObject& object = *targets[i];
        if (object.destroyed) continue;
        object.destroyed = true;
        doomed.push_back(&object);
        targets.insert(targets.end(), object.children.begin(), object.children.end());
    }

    std::vector<Component*> disabled;
    for (SceneObject* object : doomed) object->Propagate(disabled);
    SceneObject::RunHooks(disabled);

    // By index, since a hook may add a component.
    for (SceneObject* object : doomed)
        for (std::size_t i = 0; i < object->components.size(); ++i)
            if (object->components[i]->created) object->Guard([&] { object->components[i]->OnDestroy(); });

    for (SceneObject* object : doomed) {
        // Only the top of a destroyed branch leaves its parent, which hears of the change. Links
        // between destroyed objects stay.
        if (object->parent && !object->parent->destroyed) object->Link(nullptr);
        for (const auto& component : object->components) component->Retire();
        object->Retire();
    }
    needsSweep = true;
}

void World::DestroyScene() {
    DestroyRoots(false);
}

void World::DestroyEverything() {
    // Survivors go last, so they still exist while the scene's own hooks run.
    DestroyScene();
    DestroyRoots(true);
}

void World::DestroyRoots(bool survivorsToo) {
    // The hooks of what goes may make new objects, which must go as well.
    for (;;) {
        std::vector<SceneObject*> roots = Objects();
        // Children go with their root, so survivesLoads has no effect on an object that has a
        // parent.
        std::erase_if(roots, [&](SceneObject* each) { return each->parent || (each->survivesLoads && !survivorsToo); });
        if (roots.empty()) return;
        Destroy(std::move(roots));
    }
}

void World::Sweep() {
    if (needsSweep) std::erase_if(objects, [](const auto& object) { return object->destroyed; });
    needsSweep = false;
}

std::vector<SceneObject*> World::Objects() const {
    std::vector<SceneObject*> all;
    for (const auto& object : objects)
        if (!object->destroyed) all.push_back(object.get());
    return all;
}

SceneObject* World::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& object : objects) {
        if (!object->active || object->name != path.substr(0, slash)) continue;
        SceneObject* found = slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1));
        // An inactive or missing end does not stop the search: for "Menu/Title", the next active
        // object named Menu is tried.
        if (found && found->active) return found;
    }
    return nullptr;
}
