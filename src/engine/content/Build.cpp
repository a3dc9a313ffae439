/*
 * Turns authored nodes into scene objects in two passes. Fill walks the node tree, creates objects
 * and attaches components, and notes each component with its fields in a pending list. Run then
 * works through that list. BuildObject and BuildScene differ only in what they hang under the root
 * that Run creates.
 */
#include "engine/content/Build.h"

#include "engine/content/Type.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Tags.h"
#include "engine/scene/World.h"

namespace {

// Meant for one Run: the pending list is not cleared, so a second one would read the first one's
// components again.
class Builder {
public:
    /// Runs `build` on a new root, and reads the fields of all that it made.
    SceneObject& Run(auto build) {
        SceneObject& root = TheWorld().CreateInactive("");
        try {
            build(root);
            for (const Pending& each : pending) each.info->Read(*each.component, *each.fields);
            // A loop of its own, so that a `loaded` function finds the fields of all the other
            // components read as well.
            for (const Pending& each : pending)
                if (each.info->loaded) each.info->loaded(*each.component, *each.fields);
        } catch (const std::exception&) {
            // All that was made hangs below the root, so destroying it also clears away a
            // half-built tree.
            root.Destroy();
            throw;
        }
        return root;
    }

    void Fill(SceneObject& object, const Node& source) {
        object.name = source["name"].Text();
        for (const Node& entry : source.Entries()) Set(object, entry);
        // A child gets its authored state once it is filled. The root's own state is left to the
        // caller.
        if (const Node* children = source.Find("children"))
            for (const Node& child : children->Items()) AddChild(object, child).SetActive(IsAuthoredActive(child));
    }

    SceneObject& AddChild(SceneObject& parent, const Node& source) {
        SceneObject& child = TheWorld().CreateInactive("", &parent);
        Fill(child, source);
        return child;
    }

private:
    // Points into the source nodes, which must stay unchanged until Run is done.
    struct Pending {
        const ClassInfo* info;
        Component* component;
        const Node* fields;
    };

    void Set(SceneObject& object, const Node& entry) {
        const std::string& key = entry.Key();
        if (key == "tag") return ReadTag(entry, object.tag);
        if (key == "layer") return object.SetLayer(ReadLayer(entry));
        if (key == "at") return object.SetLocalPosition(Read<Vec2>(entry));
        if (key == "scale") return object.SetLocalScale(Read<Vec2>(entry));
        // A single value sets a plain angle; any other form is read as a rotation of three parts.
        if (key == "angle" && entry.IsScalar()) return object.SetLocalAngle(Read<float>(entry));
        if (key == "angle") return object.SetLocalRotation(Read<Vec3>(entry));
        if (key == "with") {
            for (const Node& fields : entry.Entries()) AddComponent(object, fields);
        } else if (key != "name" && key != "active" && key != "children") {
            // The three keys let through above are dealt with in Fill and IsAuthoredActive. Any
            // other key is an error, so a misspelt one is noticed.
            entry.Fail("an object has no field {}", key);
        }
    }

    static void ReadTag(const Node& name, std::string& tag) {
        ReadInto(name, tag);
        if (!Tags::IsDeclared(tag)) name.Fail("unknown tag {}", tag);
    }

    static int ReadLayer(const Node& name) {
        const auto layer = Layers::Find(name.Text());
        if (!layer) name.Fail("unknown layer {}", name.Text());
        return *layer;
    }

    void AddComponent(SceneObject& object, const Node& fields) {
        // "Door#left" gives the class "Door" and the name "left"; "Door" alone gives an empty
        // name.
        const auto words = Split(fields.Key(), '#');
        const ClassInfo* info = ClassInfo::Named(words[0]);
        // A class that is only a base has no `create`, and is reported like one that does not
        // exist.
        if (!info || !info->create) fields.Fail("unknown class {}", words[0]);
        pending.push_back({info, &object.Attach(info->create(), words.size() > 1 ? words[1] : ""), &fields});
    }

    std::vector<Pending> pending;
};

}  // namespace

SceneObject& BuildObject(const Node& object) {
    Builder builder;
    return builder.Run([&](SceneObject& root) { builder.Fill(root, object); });
}

std::vector<SceneObject*> BuildScene(const Node& objects) {
    // They share a parent while they are built, so that paths can lead from one to another.
    Builder builder;
    // Only collected here: the objects are still switched off when they are returned, and the
    // caller decides when they start.
    std::vector<SceneObject*> active;
    SceneObject& scaffold = builder.Run([&](SceneObject& root) {
        for (const Node& source : objects.Items()) {
            SceneObject& object = builder.AddChild(root, source);
            if (IsAuthoredActive(source)) active.push_back(&object);
        }
    });
    while (!scaffold.Children().empty()) scaffold.Children().front()->SetParent(nullptr, SceneObject::Keep::Local);
    // The loop above has moved every child out, so this destroys nothing but the scaffold.
    scaffold.Destroy();
    return active;
}

// An object without the field counts as active.
bool IsAuthoredActive(const Node& object) {
    const Node* active = object.Find("active");
    return !active || Read<bool>(*active);
}
