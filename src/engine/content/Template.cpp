/*
 * A template is only a name here; its node is looked up in the `Templates` service at each use,
 * and a copy is built from that node.
 */
#include "engine/content/Template.h"

#include "engine/content/Build.h"
#include "engine/content/Templates.h"

Template Template::Named(std::string_view name) {
    if (!App().Use<Templates>().Has(name)) throw ContentError(fmt::format("unknown template {}", name));
    Template found;
    found.name = name;
    return found;
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& object = InstantiateInactive(parent);
    // Switched on last, when the parent is already set.
    object.SetActive(IsAuthoredActive(*Source()));
    return object;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    SceneObject& object = BuildObject(*Source());
    object.SetParent(parent, SceneObject::Keep::Local);
    return object;
}

const Node* Template::Source() const {
    // `Templates::Named` may only be asked for a name that it has.
    if (name.empty()) throw std::runtime_error("empty template");
    return &App().Use<Templates>().Named(name);
}

Template Reader<Template>::Read(const Node& node) {
    if (node.IsNull()) return {};
    // Checked before `Named` checks it again, so that the error points at the node.
    if (!App().Use<Templates>().Has(node.Text())) node.Fail("unknown template {}", node.Text());
    return Template::Named(node.Text());
}
