#pragma once

#include <map>
#include <set>

#include "engine/app/Application.h"
#include "engine/base/Strings.h"
#include "engine/content/Node.h"

/// The authored objects, with inheritance worked out. Templates are the entries of the lists in content/templates;
/// each begins its line with "- name:", and no two share a name.
///
/// `like: Name` starts an object from a template. Maps are merged key by key, and anything else is replaced. A child
/// with the name or path ("Face/Label") of an inherited one changes it; `none` drops an inherited component.
class Templates : public Service {
public:
    Templates();

    bool Has(std::string_view name) const { return fileOf.contains(name); }
    std::vector<std::string> Names() const;
    /// Only for a name that it has. Once every template of a file has been expanded, the file is let go.
    const Node& Named(std::string_view name);
    /// Adds a template that is written somewhere other than content/templates.
    void Define(const Node& object);
    /// The list of objects in content/scenes/NAME.yaml.
    const Node& Scene(std::string_view name);
    /// Lets go of a scene's list once its objects are built. Its templates stay, and the scene is read again when
    /// it is next asked for.
    void ForgetScene(std::string_view name);

    /// Works out the inheritance of one object and all below it.
    Node Expand(const Node& object);
    /// Whether anything expanded so far is `like` this template.
    bool IsInherited(std::string_view name) const { return inherited.contains(name); }

private:
    void Override(Node& object, const Node& changes);
    void OverrideChild(Node& object, const Node& child, std::size_t inheritedCount);

    std::map<std::string, std::string, std::less<>> fileOf;
    /// By file of content/templates: how many of its templates have not been expanded yet.
    std::map<std::string, int, std::less<>> unexpanded;
    StringMap<Node> templates;
    StringMap<Node> scenes;
    std::set<std::string, std::less<>> expanding;
    std::set<std::string, std::less<>> inherited;
};
