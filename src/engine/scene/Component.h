#pragma once

#include <string>

#include "engine/scene/Ref.h"

class SceneObject;
template <class T>
class Type;

/// A part of a scene object, with which it lives and dies. Game code derives from `Behaviour`.
///
/// When objects are activated together, the engine's own components are created and enabled first, then every
/// behaviour is created, then every behaviour is enabled; parents come before their children.
class Component : public Referable {
public:
    static void Describe(Type<Component>& type);
    virtual ~Component() = default;

    /// Not yet known in a constructor.
    SceneObject& Object() const { return *object; }

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    /// Enabled, on an object that is active.
    bool IsLive() const;

    /// What content wrote after "#" to tell two components of one class apart.
    const std::string& Alias() const { return alias; }

protected:
    /// Once, when the object is first active, whether this is enabled or not. Authored fields are set by then.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Only after `OnCreate`. References to whatever is destroyed along with it still hold.
    virtual void OnDestroy() {}

    /// The object, or one above it, has a new parent or place among its siblings.
    virtual void OnParentChanged() {}
    /// The object itself has a new parent, active or not; `keptPlace` when it stayed where it was in the world.
    virtual void OnReparented(bool /*keptPlace*/) {}
    /// The object has gained, lost or reordered children.
    virtual void OnChildrenChanged() {}
    /// After `WatchMoves`: the object's place in the world has changed since `ToWorld` was last read.
    virtual void OnMoved() {}
    void WatchMoves() { watchesMoves = true; }

private:
    friend class Behaviour;
    friend class SceneObject;
    friend class World;

    /// These two run whichever hook is due, if any.
    void Create();
    void Refresh();
    virtual void SetRunning(bool) {}

    SceneObject* object = nullptr;
    std::string alias;
    bool enabled = true;
    bool created = false;
    bool running = false;  ///< Between `OnEnable` and `OnDisable`.
    bool watchesMoves = false;
    bool isBehaviour = false;
};
