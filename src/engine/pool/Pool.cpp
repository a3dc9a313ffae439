/*
 * Hands out copies of templates and takes them back, so that an object is reused instead of made
 * anew. Spawning takes an idle copy or instantiates one, restores its pose, places it, activates
 * it and then runs the hooks; despawning undoes this and queues the copy under its template's
 * node. Both rely on the component at the copy's root, which names its pool and tells whether it
 * is out.
 */
#include "engine/pool/Pool.h"

#include <utility>

#include "engine/scene/Behaviour.h"

namespace {

struct Pools : Service {
    // A map never moves its values, so the references given out and the pointers in the copies
    // stay good as pools are added.
    std::map<std::string, Pool, std::less<>> byName;
};

/// Marks the root of a copy, and remembers how its template placed it.
struct Pooled final : Component {
    Pool* pool = nullptr;
    const Node* source = nullptr;
    Vec2 position{0, 0};
    Vec2 scale{1, 1};
    Vec3 rotation{0, 0, 0};
    bool spawned = false;
};

/// The object and all below it, but for what has a pool of its own.
std::vector<SceneObject*> PartsOf(SceneObject& root) {
    std::vector<SceneObject*> parts{&root};
    // The list grows while it is walked, hence the index. A nested copy is skipped with all below
    // it, since it has a life of its own.
    for (std::size_t i = 0; i < parts.size(); ++i)
        for (SceneObject* child : parts[i]->Children())
            if (!child->Get<Pooled>()) parts.push_back(child);
    return parts;
}

void EndLives(SceneObject& root) {
    for (SceneObject* part : PartsOf(root)) part->EndLife();
}

void Tell(SceneObject& root, void (Behaviour::*hook)()) {
    for (SceneObject* part : PartsOf(root))
        part->Send<Behaviour>([hook](Behaviour& behaviour) { (behaviour.*hook)(); });
}

}  // namespace

Pool& Pool::Named(std::string_view name) {
    auto& byName = App().Use<Pools>().byName;
    const auto found = byName.find(name);
    return found != byName.end() ? found->second : byName.emplace(name, name).first->second;
}

SceneObject& Pool::Spawn(const Template& source, const Placement& placement) {
    SceneObject& object = Take(source);
    Pooled& pooled = object.Need<Pooled>();
    // Set before the hooks run, so that one of them may already despawn the object.
    pooled.spawned = true;

    object.SetLocalPosition(pooled.position);
    object.SetLocalRotation(pooled.rotation);
    object.SetLocalScale(pooled.scale);
    // The template's pose is relative to the parent, so it is kept as local; the world position
    // comes after, or the parent would shift it.
    object.SetParent(placement.parent, SceneObject::Keep::Local);
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.angle) object.SetAngle(*placement.angle);

    object.SetActive(true);
    Tell(object, &Behaviour::OnSpawned);
    return object;
}

SceneObject& Pool::Take(const Template& source) {
    // The longest idle goes first, so that an object is seldom reused by its own last callback.
    for (auto& queue = idle[source.Source()]; !queue.empty();) {
        SceneObject* object = queue.front().Get();
        queue.pop_front();
        // An idle copy may have been destroyed meanwhile; its entry is dropped and the next one
        // tried.
        if (!object) continue;
        EndLives(*object);  // Code that went on after returning it may have given it more to do.
        return *object;
    }

    SceneObject& object = source.InstantiateInactive();
    Pooled& pooled = object.Add<Pooled>();
    pooled.pool = this;
    pooled.source = source.Source();
    pooled.position = object.LocalPosition();
    pooled.scale = object.LocalScale();
    pooled.rotation = object.LocalRotation();
    std::erase(copies, nullptr);
    copies.emplace_back(object);
    return object;
}

std::vector<SceneObject*> Pool::Spawned() const {
    std::vector<SceneObject*> out;
    for (const Ref<SceneObject>& copy : copies)
        if (copy && IsSpawned(*copy)) out.push_back(copy.Get());
    return out;
}

std::size_t Pool::Size() const {
    // Destroyed copies stay listed until the next one is made: five entries with two destroyed
    // give 3.
    return copies.size() - std::count(copies.begin(), copies.end(), nullptr);
}

void Despawn(SceneObject& object) {
    if (object.IsDestroyed()) return;
    Pooled* pooled = object.Get<Pooled>();
    // The flag is cleared before the hooks run, so a second call, even from within one, ends here.
    // Otherwise the copy would be queued twice and given to two callers.
    if (pooled && !std::exchange(pooled->spawned, false)) return;

    if (pooled) Tell(object, &Behaviour::OnDespawned);
    object.SetActive(false);
    EndLives(object);
    if (!pooled) return;
    object.SetParent(nullptr, SceneObject::Keep::Local);
    pooled->pool->idle[pooled->source].emplace_back(object);
}

bool IsSpawned(const SceneObject& object) {
    return PoolOf(object) && object.Need<Pooled>().spawned;
}

Pool* PoolOf(const SceneObject& object) {
    const Pooled* pooled = object.Get<Pooled>();
    return pooled ? pooled->pool : nullptr;
}
