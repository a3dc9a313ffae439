#pragma once

#include "engine/app/Application.h"
#include "engine/scene/SceneObject.h"

/// Owns every scene object of the application.
class World : public Service {
public:
    /// An active object without components.
    SceneObject& Create(std::string name, SceneObject* parent = nullptr);
    /// One that is switched off, so that it can be set up before any hook runs.
    SceneObject& CreateInactive(std::string name, SceneObject* parent = nullptr);

    /// Switches roots on as one, so that all are created before any is enabled.
    void Activate(std::span<SceneObject* const> roots);
    /// Destroys objects as one: all are disabled, then all hear `OnDestroy`, and only then do references go empty.
    void Destroy(std::vector<SceneObject*> targets);
    /// Destroys all but what survives loads.
    void DestroyScene();
    void DestroyEverything();
    /// Frees the memory of what was destroyed.
    void Sweep();

    /// In the order of their making, active or not.
    std::vector<SceneObject*> Objects() const;
    /// An active object by its name, or by a path whose first name may lie anywhere.
    SceneObject* Find(std::string_view path) const;

    /// The first component of a kind on an active object. It searches the whole scene.
    template <class T>
    T* FindFirst() const {
        for (const auto& object : objects)
            if (T* found = object->IsActive() ? object->Get<T>() : nullptr) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> all;
        for (const auto& object : objects)
            if (T* found = object->IsActive() ? object->Get<T>() : nullptr) all.push_back(found);
        return all;
    }

private:
    void DestroyRoots(bool survivorsToo);

    std::vector<std::unique_ptr<SceneObject>> objects;
    bool needsSweep = false;
};

inline World& TheWorld() {
    return App().Use<World>();
}
