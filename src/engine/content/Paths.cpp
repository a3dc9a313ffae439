/*
 * Turns a path written in content into an object or component of the scene tree, or fails on the
 * node that wrote it. Objects and components share one search, which starts at an object and
 * widens upwards. A component path is split at `#` and its first part goes through the object
 * lookup, except "auto", which searches by class alone.
 */
#include "engine/content/Paths.h"

#include "engine/base/TypeName.h"

namespace {

/// The first thing that `pick` makes of an object, trying the nearest objects first.
auto Nearest(SceneObject& from, auto pick) -> decltype(pick(from)) {
    // The subtree just climbed out of, skipped one level up so that nothing is tried twice. From A
    // under P with a sibling B, the order is A, what lies below A, P, then B.
    const SceneObject* searched = nullptr;
    for (SceneObject* top = &from; top; searched = top, top = top->Parent()) {
        std::vector<SceneObject*> queue{top};
        for (std::size_t i = 0; i < queue.size(); ++i) {
            if (auto* found = pick(*queue[i])) return found;
            for (SceneObject* child : queue[i]->Children())
                if (child != searched) queue.push_back(child);
        }
    }
    return nullptr;
}

Component* Pick(const SceneObject& object, ComponentKind kind, std::string_view alias = {}) {
    for (const auto& component : object.Components())
        if (kind.matches(*component) && (alias.empty() || component->Alias() == alias)) return component.get();
    return nullptr;
}

}  // namespace

SceneObject& ResolveObject(const Node& blame, std::string_view path, SceneObject* from) {
    if (!from) blame.Fail("{} cannot be found from outside a scene or template", path);
    SceneObject* found = from->Find(path);
    if (!found && !path.starts_with('.')) {
        const std::string_view first = path.substr(0, path.find('/'));
        const std::string rest = "." + std::string(path.substr(first.size()));
        // An object of the right name that lacks the rest is passed over: "Face/Label" needs a
        // "Face" from which "./Label" leads somewhere.
        found = Nearest(*from, [&](SceneObject& each) { return each.name == first ? each.Find(rest) : nullptr; });
    }
    // The nameless object that holds a scene together while it is built does not stay.
    if (!found || found->name.empty()) blame.Fail("no object {} near {}", path, from->Path());
    return *found;
}

Component& ResolveComponent(const Node& blame, std::string_view path, SceneObject* from, ComponentKind kind) {
    const std::size_t mark = path.find('#');
    const std::string_view alias = mark == std::string_view::npos ? "" : path.substr(mark + 1);
    // Without a `#`, `mark` is npos and `substr` keeps the whole path.
    Component* found = path == "auto" && from ? NearestComponent(*from, kind)
                                              : Pick(ResolveObject(blame, path.substr(0, mark), from), kind, alias);
    if (!found) blame.Fail("no {} at {} from {}", TypeName(*kind.type), path, from->Path());
    return *found;
}

Component* NearestComponent(SceneObject& from, ComponentKind kind) {
    return Nearest(from, [kind](const SceneObject& each) { return Pick(each, kind); });
}
