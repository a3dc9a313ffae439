/*
 * Finds where each template is written, and works out inheritance when a template or scene is
 * asked for. The constructor only scans lines for names; `Named` later parses the file, expands
 * the template and keeps the result. `Expand` starts from the `like` template, which leads back
 * into `Named`, then lays the object's own entries over it through `Override` and `OverrideChild`,
 * which recurse into children. `fileOf` decides which names exist, so a name must be in it before
 * `Named` is asked.
 */
#include "engine/content/Templates.h"

#include "engine/content/Content.h"
#include "engine/content/Merge.h"

namespace {

void MergeComponent(Node& object, const std::string& name, const Node& fields) {
    Node& components = Section(object, "with");
    if (fields.IsScalar() && fields.Text() == "none") {
        if (!components.Find(name)) fields.Fail("no inherited component {}", name);
        return components.Erase(name);
    }
    // A component given without fields is added if it is new, but an inherited one is left as it
    // is, with no null merged over it.
    if (!fields.IsNull() || !components.Find(name)) Merge(components, name, fields);
}

/// Among the first `count` children, and on down from there.
Node* FindChild(Node& object, std::string_view path, std::size_t count = -1) {
    const std::size_t slash = path.find('/');
    const std::span<Node> children = Section(object, "children").Edit();
    for (Node& child : children.first(std::min(count, children.size())))
        if (child["name"].Text() == path.substr(0, slash))
            return slash == std::string_view::npos ? &child : FindChild(child, path.substr(slash + 1));
    return nullptr;
}

/// The name on a template's first line, in block or flow form; empty when something else stands first.
std::string_view LeadingName(std::string_view line) {
    if (!line.starts_with("- name:") && !line.starts_with("- {name:")) return {};
    line = line.substr(line.find(':') + 1);
    // Both `- {name: Coin, like: Item}` and `- name: Coin # gold` give "Coin". Quotes would stay
    // in the name.
    return Trim(line.substr(0, std::min(line.find(" #"), line.find_first_of(",}"))));
}

}  // namespace

Templates::Templates() {
    // Only the names are looked for now; a file is parsed when one of its templates is first needed.
    for (const std::string& file : TheContent().Files("templates")) {
        const std::string text = TheContent().Text(file);
        int number = 0;
        for (const std::string_view line : Split(text, '\n')) {
            ++number;
            // Lists inside a template are indented, so their items are passed over.
            if (!line.starts_with("- ")) continue;
            const std::string_view name = LeadingName(line);
            if (name.empty())
                throw ContentError(fmt::format("{}:{}: a template begins with \"- name:\"", file, number));
            if (const auto [first, isNew] = fileOf.emplace(name, file); !isNew)
                throw ContentError(fmt::format("{}:{}: {} is also in {}", file, number, name, first->second));
            ++unexpanded[file];
        }
    }
}

std::vector<std::string> Templates::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, file] : fileOf) names.push_back(name);
    return names;
}

const Node& Templates::Named(std::string_view name) {
    if (const auto found = templates.find(name); found != templates.end()) return found->second;

    const std::string& path = fileOf.find(name)->second;
    const Node& file = TheContent().File(path);
    const auto source = std::ranges::find(file.Items(), name, [](const Node& each) { return each["name"].Text(); });
    // The line scan keeps quotes as part of the name while the parsed text has none, so a quoted
    // name finds no match here.
    if (source == file.Items().end()) file.Fail("write the name {} without quotes", name);

    const auto [mark, isNew] = expanding.emplace(name);
    // If A is like B and B is like A, expanding A asks for B, which asks for A while its mark
    // still stands. This is thrown outside the inner call's `try`, so each outer call clears its
    // own mark.
    if (!isNew) source->Fail("{} inherits from itself", name);
    try {
        Node expanded = Expand(*source);
        expanding.erase(mark);
        const Node& made = templates.emplace(name, std::move(expanded)).first->second;
        // Nothing more can be made from the file. A template that is still being expanded keeps its own file.
        if (const auto left = unexpanded.find(path); left != unexpanded.end() && --left->second == 0)
            TheContent().Forget(path);
        return made;
    } catch (const ContentError&) {
        // With the mark left behind, the next attempt would report a loop and not the real
        // mistake.
        expanding.erase(mark);
        throw;
    }
}

void Templates::Define(const Node& object) {
    const std::string& name = object["name"].Text();
    // A file that failed half-way may be read again, and must then report its real mistake.
    if (Has(name) && fileOf[name] != object.Where()) object.Fail("there is a template {} already", name);
    // Comes before `fileOf`, so that a failing `Expand` leaves the name unknown.
    templates.emplace(name, Expand(object));
    fileOf.emplace(name, object.Where());
}

const Node& Templates::Scene(std::string_view name) {
    if (const auto found = scenes.find(name); found != scenes.end()) return found->second;
    const Node& file = TheContent().File(fmt::format("scenes/{}.yaml", name));
    Node objects = file.Derive(Node::Kind::List);
    for (const Node& object : file.Items()) objects.Append(Expand(object));
    return scenes.emplace(name, std::move(objects)).first->second;
}

void Templates::ForgetScene(std::string_view name) {
    if (const auto found = scenes.find(name); found != scenes.end()) scenes.erase(found);
}

Node Templates::Expand(const Node& object) {
    Node expanded = object.Derive(Node::Kind::Map);
    if (const Node* like = object.Find("like")) {
        if (!Has(like->Text())) like->Fail("unknown template {}", like->Text());
        inherited.insert(like->Text());
        expanded = Named(like->Text());
    }
    // Without a name of its own, the object keeps that of its template.
    if (const Node* name = object.Find("name")) expanded.Set("name", *name);
    if (!expanded.Find("name")) object.Fail("an object needs a name");
    Override(expanded, object);
    return expanded;
}

void Templates::Override(Node& object, const Node& changes) {
    for (const Node& entry : changes.Entries()) {
        if (entry.Key() == "rect") {
            MergeComponent(object, "RectTransform", entry);
        } else if (entry.Key() == "with") {
            for (const Node& component : entry.Entries()) MergeComponent(object, component.Key(), component);
        } else if (entry.Key() == "children") {
            // Counted before anything is added, so that two new children of one name both stay:
            // with 2 inherited, the first new one lands at index 2, where the second is not
            // compared with it.
            const std::size_t inheritedCount = Section(object, "children").Items().size();
            for (const Node& child : entry.Items()) OverrideChild(object, child, inheritedCount);
        } else if (entry.Key() != "like" && entry.Key() != "name") {
            // `name` stays out because for an inherited child it may be a path, and "Face/Label"
            // would become the label's name.
            object.Set(entry.Key(), entry);
        }
    }
}

void Templates::OverrideChild(Node& object, const Node& child, std::size_t inheritedCount) {
    const Node* name = child.Find("name");
    Node* old = name ? FindChild(object, name->Text(), inheritedCount) : nullptr;
    if (!old) {
        // A path can only change what is there already, while a plain name without a match is a
        // new child.
        if (name && Contains(name->Text(), "/")) name->Fail("no inherited child {}", name->Text());
        Section(object, "children").Append(Expand(child));
    } else if (child.Find("like")) {
        // Copied because `*old` is overwritten next. The replacement comes back named by its path,
        // "Face/Label", and must be "Label" again.
        const Node oldName = (*old)["name"];
        *old = Expand(child);
        old->Set("name", oldName);
    } else {
        Override(*old, child);
    }
}
