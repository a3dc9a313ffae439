/*
 * Moves objects within the tree of parents and children, and finds them there. SetParent makes a
 * complete move: Link changes the pointers on both sides, the Tell methods inform components, and
 * hooks run once Propagate has gathered what changed. Link by itself leaves active states to its
 * caller.
 */
#include <stdexcept>
#include <utility>

#include "engine/base/Strings.h"
#include "engine/scene/SceneObject.h"

void SceneObject::SetParent(SceneObject* value, Keep keep) {
    if (value == parent || destroyed) return;
    // IsWithin counts the object itself, so this refuses the object and its descendants. Either
    // would close a loop that Path climbs without end.
    if (value && (value->IsWithin(*this) || value->destroyed))
        throw std::runtime_error(value->Path() + " cannot be the parent of " + Path());

    // Read before Link, since afterwards these calls would answer for the new parent.
    const Vec2 worldPosition = Position(), worldScale = WorldScale();
    const Vec3 worldRotation = Rotation();
    Link(value);
    if (keep == Keep::World) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec2 above = parent ? parent->WorldScale() : Vec2(1, 1);
        // A world scale of 4 under a parent scaled by 2 becomes a local 2. A zero above cannot be
        // divided by, so the local scale then stays.
        if (above.x != 0 && above.y != 0) SetLocalScale(worldScale / above);
    }
    for (const auto& component : components) component->OnReparented(keep == Keep::World);
    TellParentChanged();

    std::vector<Component*> changed;
    Propagate(changed);
    RunHooks(changed);
}

void SceneObject::Link(SceneObject* newParent) {
    SceneObject* oldParent = std::exchange(parent, newParent);
    if (oldParent) std::erase(oldParent->children, this);
    if (parent) parent->children.push_back(this);
    // The new parent may be marked already, and MarkMoved stops at marked objects, so a later move
    // above might not reach this one.
    MarkMoved();
    for (SceneObject* each : {oldParent, parent})
        if (each) each->TellChildrenChanged();
}

void SceneObject::TellParentChanged() {
    for (const auto& component : components) component->OnParentChanged();
    for (SceneObject* child : children) child->TellParentChanged();
}

void SceneObject::TellChildrenChanged() {
    if (destroyed) return;
    for (const auto& component : components) component->OnChildrenChanged();
}

int SceneObject::SiblingIndex() const {
    return parent ? static_cast<int>(std::ranges::find(parent->children, this) - parent->children.begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    if (!parent) return;
    auto& siblings = parent->children;
    std::erase(siblings, this);
    // Index counts the other siblings: moving A to 2 in A, B, C gives B, C, A. SetAsLastSibling
    // relies on the clamp.
    siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
    parent->TellChildrenChanged();
    TellParentChanged();
}

void SceneObject::SetAsLastSibling() {
    if (parent) SetSiblingIndex(static_cast<int>(parent->children.size()));
}

bool SceneObject::IsWithin(const SceneObject& other) const {
    return this == &other || (parent && parent->IsWithin(other));
}

SceneObject* SceneObject::Find(std::string_view path) {
    SceneObject* at = this;
    for (const std::string_view step : Split(path, '/')) {
        if (step == "..") {
            at = at->parent;
        } else if (step != ".") {
            const auto child = std::ranges::find(at->children, step, &SceneObject::name);
            at = child == at->children.end() ? nullptr : *child;
        }
        if (!at) break;
    }
    return at;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + "/" + name : name;
}
