#pragma once

#include <deque>
#include <map>
#include <optional>

#include "engine/content/Template.h"

/// Where a spawned object goes. What is left out is as its template has it, and so is its scale.
struct Placement {
    std::optional<Vec2> position;  ///< In the world.
    std::optional<float> angle;
    SceneObject* parent = nullptr;
};

/// Keeps copies of templates for reuse. They are objects of the scene, and end with it.
class Pool {
public:
    /// Made on first use.
    static Pool& Named(std::string_view name);

    explicit Pool(std::string_view name) : name(name) {}
    const std::string& Name() const { return name; }

    /// Places a copy, activates it and runs `OnSpawned` on it and all that is active below it. Throws when the
    /// template is empty.
    SceneObject& Spawn(const Template& source, const Placement& placement = {});
    SceneObject& Spawn(const Template& source, Vec2 position) { return Spawn(source, Placement{position}); }
    /// The same, giving one of the copy's components.
    template <class T>
    T& Spawn(const Template& source, const Placement& placement = {}) {
        return Spawn(source, placement).Need<T>();
    }
    template <class T>
    T& Spawn(const Template& source, Vec2 position) {
        return Spawn(source, position).Need<T>();
    }

    /// The copies that are out now.
    std::vector<SceneObject*> Spawned() const;
    /// All copies, out or not.
    std::size_t Size() const;

private:
    friend void Despawn(SceneObject&);

    SceneObject& Take(const Template& source);

    std::string name;
    std::vector<Ref<SceneObject>> copies;
    std::map<const Node*, std::deque<Ref<SceneObject>>> idle;
};

/// Runs `OnDespawned`, deactivates the object, ends all that it owns and gives it back to the pool that it came from.
/// Doing so twice is harmless. An object that came from no pool is only deactivated, and what it owns ends.
void Despawn(SceneObject& object);

/// Whether it came from a pool and has not gone back.
bool IsSpawned(const SceneObject& object);
/// Null for an object that came from no pool.
Pool* PoolOf(const SceneObject& object);
