/*
 * Keeps the registry of component classes and walks a class's description, either to read authored
 * fields or to find an operation. Both ways run the description that all components share and then
 * the class's own, with a Walk carrying the request in and the result out.
 */
#include "engine/content/ClassInfo.h"

#include "engine/base/TypeName.h"
#include "engine/content/Type.h"

namespace {

/// Filled before `main`, and constant from then on.
std::map<std::string_view, ClassInfo>& Registry() {
    // Created on first use, so classes can register during static initialization in whatever order
    // their files come.
    static std::map<std::string_view, ClassInfo> classes;
    return classes;
}

}  // namespace

const Node* Walk::Take(std::string_view field, bool required) {
    if (!fields) return nullptr;
    const Node* value = required ? &(*fields)[field] : fields->Find(field);
    // The value lies within the entries, so the difference is its index: the third entry marks
    // taken[2].
    if (value) taken[value - fields->Entries().data()] = true;
    return value;
}

void Walk::CheckAllTaken(const std::type_info& type) const {
    for (std::size_t i = 0; i < taken.size(); ++i) {
        const Node& entry = fields->Entries()[i];
        if (!taken[i]) entry.Fail("{} has no field {}", TypeName(type), entry.Key());
    }
}

const ClassInfo* ClassInfo::Named(std::string_view name) {
    const auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : &found->second;
}

const ClassInfo* ClassInfo::Of(const Component& component) {
    // Compares the exact type, so a component of a derived class does not match its base.
    for (const auto& [name, info] : Registry())
        if (*info.kind.type == typeid(component)) return &info;
    return nullptr;
}

bool ClassInfo::Register(const ClassInfo& info) {
    if (!Registry().emplace(info.name, info).second) throw std::logic_error(fmt::format("two classes {}", info.name));
    return true;
}

void ClassInfo::Read(Component& component, const Node& fields) const {
    Walk walk(fields, &component.Object());
    WalkClass(&Component::Describe, &component, walk);
    describe(&component, walk);
    // Has to come last, since each description takes only its own fields.
    walk.CheckAllTaken(*kind.type);
}

BoundCall ClassInfo::Bind(std::string_view operation, std::span<const Node> arguments, SceneObject* from) const {
    Walk walk(operation, arguments, from);
    // Binding has no component yet, so a description must cope with null here.
    WalkClass(&Component::Describe, static_cast<Component*>(nullptr), walk);
    describe(nullptr, walk);
    return std::move(walk.found);
}
