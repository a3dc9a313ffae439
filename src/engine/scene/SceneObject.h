#pragma once

#include <exception>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/base/Affine.h"
#include "engine/scene/Component.h"

class Behaviour;

/// A named thing in the scene, with a place, children and components. The `World` makes and owns them.
class SceneObject final : public Referable {
public:
    /// What a change of parent leaves as it was.
    enum class Keep { World, Local };

    std::string name;
    std::string tag;

    int Layer() const { return layer; }
    /// Components that watch moves hear of this as of a move.
    void SetLayer(int value);

    // Life

    /// Switched on, as are all above it.
    bool IsActive() const { return active; }
    bool IsActiveSelf() const { return activeSelf; }
    void SetActive(bool value);
    /// Ends it and all below it at once. The memory lasts until the end of the frame.
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    /// Lets it outlive scene loads. It becomes a root.
    void SurviveLoads();

    /// Rises when it returns to its pool, which ends whatever it owned.
    std::uint32_t Life() const { return life; }
    void EndLife() { ++life; }
    /// How often it has been deactivated.
    std::uint32_t Deactivations() const { return deactivations; }

    // Family

    SceneObject* Parent() const { return parent; }
    /// The last is drawn on top. Copy it before doing anything that could change it.
    std::span<SceneObject* const> Children() const { return children; }
    /// Makes it the last child, or a root.
    void SetParent(SceneObject* value, Keep keep = Keep::World);
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// Whether this is `other` or lies below it.
    bool IsWithin(const SceneObject& other) const;
    /// By a path of names from here, such as "Face/Label", "." or "../Icon".
    SceneObject* Find(std::string_view path);
    std::string Path() const;

    // Place. Angles are degrees, anticlockwise; a turn about x or y shows as the squash of a card turning over.

    Vec2 LocalPosition() const { return position; }
    Vec2 LocalScale() const { return scale; }
    Vec3 LocalRotation() const { return rotation; }
    float LocalAngle() const { return rotation.z; }
    void SetLocalPosition(Vec2 value);
    void SetLocalScale(Vec2 value);
    void SetLocalScale(float value) { SetLocalScale({value, value}); }
    void SetLocalRotation(Vec3 value);
    void SetLocalAngle(float value) { SetLocalRotation({rotation.x, rotation.y, value}); }

    Vec2 Position() const { return ToWorld().origin; }
    Vec2 WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }
    Vec3 Rotation() const { return parent ? parent->Rotation() + rotation : rotation; }
    float Angle() const { return Rotation().z; }
    Vec2 Right() const { return Direction(Angle()); }
    Vec2 Up() const { return Direction(Angle() + 90); }
    /// Under a parent that is scaled to nothing it stays where it is.
    void SetPosition(Vec2 value);
    void SetX(float x) { SetPosition({x, Position().y}); }
    void SetY(float y) { SetPosition({Position().x, y}); }
    void Translate(Vec2 offset) { SetPosition(Position() + offset); }
    void SetRotation(Vec3 value) { SetLocalRotation(parent ? value - parent->Rotation() : value); }
    void SetAngle(float value) { SetLocalAngle(parent ? value - parent->Angle() : value); }

    Affine ToParent() const;
    const Affine& ToWorld() const {
        if (moved) Place();
        return toWorld;
    }

    // Components. `T` may also be an interface that components implement.

    /// On an active object, its hooks run inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    Component& Attach(std::unique_ptr<Component> component, std::string_view alias = {});
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The first of its kind, or null.
    template <class T>
    T* Get() const {
        for (const auto& component : components)
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        return nullptr;
    }
    /// Throws when there is none.
    template <class T>
    T& Need() const {
        T* found = Get<T>();
        if (!found) ThrowEmpty(typeid(T));
        return *found;
    }
    /// Here or above.
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    /// Here or below, active or not.
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (auto child = children.begin(); !found && child != children.end(); ++child)
            found = (*child)->GetInChildren<T>();
        return found;
    }
    template <class T>
    std::vector<T*> GetAllInChildren(std::vector<T*> found = {}) const {
        for (const auto& component : components)
            if (T* each = dynamic_cast<T*>(component.get())) found.push_back(each);
        for (const SceneObject* child : children) found = child->GetAllInChildren<T>(std::move(found));
        return found;
    }

    /// Runs a hook on each component of a kind, under `Guard`, for as long as the object stays active.
    template <class T>
    void Send(auto&& hook) {
        for (std::size_t i = 0; i < components.size() && active; ++i)
            if (T* each = Kind<T>(components[i].get())) Guard([&] { hook(*each); });
    }
    /// Runs an operation without arguments by its name, on the first component that declares it.
    void Call(std::string_view operation);

    /// Runs game code on this object's behalf. What it throws is logged with the object's path, and play goes on.
    void Guard(auto&& code) const {
        try {
            code();
        } catch (const std::exception& error) {
            Report(error);
        }
    }

private:
    friend class World;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    /// The component as a `T`, or null. Every contact and every pool's event asks each component of an object whether
    /// it is a behaviour: a flag answers that, where a cast would walk the class's bases.
    template <class T>
    static T* Kind(Component* component) {
        if constexpr (std::is_same_v<T, Behaviour>)
            return component->isBehaviour ? static_cast<T*>(component) : nullptr;
        else
            return dynamic_cast<T*>(component);
    }

    void Report(const std::exception& error) const;
    void Place() const;
    void MarkMoved();
    void Link(SceneObject* newParent);
    void TellParentChanged();
    void TellChildrenChanged();
    /// Brings `active` up to date from here down, and gathers the components of the objects that changed.
    void Propagate(std::vector<Component*>& changed);
    static void RunHooks(std::span<Component* const> changed);

    SceneObject* parent = nullptr;
    std::vector<SceneObject*> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    Vec3 rotation{0, 0, 0};
    mutable Affine toWorld;
    mutable bool moved = false;

    int layer = 0;
    std::uint32_t life = 0;
    std::uint32_t deactivations = 0;
    bool activeSelf = false;
    bool active = false;
    bool destroyed = false;
    bool survivesLoads = false;
};
