/*
 * Finds layers by name, where a layer's number is its place in the content file's list, counted
 * from 0.
 */
#include "engine/scene/Layers.h"

#include "engine/content/Content.h"

namespace {

struct LayerNames : Service {
    LayerNames() {
        const Node& list = App().Use<Content>().File("configs/layers.yaml")["layers"];
        ReadInto(list, names);
        // Every layer's number has to fit into a `LayerMask`.
        if (names.size() > LayerMask::capacity) list.Fail("more than {} layers", LayerMask::capacity);
    }

    std::vector<std::string> names;
};

}  // namespace

std::span<const std::string> Layers::Names() {
    return App().Use<LayerNames>().names;
}

std::optional<int> Layers::Find(std::string_view name) {
    const auto names = Names();
    const auto found = std::ranges::find(names, name);
    // With the names "a", "b", "b", looking for "b" gives 1, the first match; an unlisted name
    // gives no value.
    return found == names.end() ? std::nullopt : std::optional(static_cast<int>(found - names.begin()));
}

int Layers::Named(std::string_view name) {
    if (const auto layer = Find(name)) return *layer;
    throw std::runtime_error(fmt::format("unknown layer {}", name));
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    // One unknown name throws out of `Named`, so no partial mask is returned.
    for (const std::string_view name : names) mask = mask | LayerMask::Of(Named(name));
    return mask;
}
