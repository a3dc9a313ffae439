#pragma once

#include "engine/content/Type.h"

/// An authored object that can be copied into the scene. Content gives one by name. False when it is empty.
class Template {
public:
    Template() = default;
    /// Throws when there is none of that name.
    static Template Named(std::string_view name);

    explicit operator bool() const { return !name.empty(); }
    bool operator==(const Template&) const = default;
    /// Also the name of each copy.
    const std::string& Name() const { return name; }

    /// A copy with the template's own local placement. Unless the template is switched off, its hooks have run.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// A copy that is switched off, so that it can be set up first.
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

    /// What it was authored as, with all that it inherits. Throws when it is empty.
    const Node* Source() const;

private:
    std::string name;
};

DECLARE_READER(Template);
