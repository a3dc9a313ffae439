/*
 * Indexes a source's entries by name and resolves `like` chains. The index points into the parsed
 * files, so their nodes must outlive it. `Configs::Find` reads a lineage front to back, so the
 * named entry's own fields come last and win.
 */
#include "core/configs/Configs.h"

#include "core/base/JoinedFiles.h"
#include "core/base/Lookup.h"
#include "engine/base/Log.h"

ConfigEntries::ConfigEntries(std::string_view source) {
    for (const Node* file : JoinedFiles(source)) {
        for (const Node& entry : file->Entries()) {
            const auto [first, isNew] = entries.emplace(entry.Key(), &entry);
            if (!isNew) Log::Error("{}: {} is already at {}", entry.Where(), entry.Key(), first->second->Where());
        }
    }
}

std::vector<std::string> ConfigEntries::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

std::vector<Node> ConfigEntries::Lineage(std::string_view name) const {
    std::vector<Node> lineage;
    for (const Node* const* entry = Lookup(entries, name); entry;) {
        // Works on a copy: the indexed entry keeps its `like`, which the next line reads.
        lineage.insert(lineage.begin(), **entry)->Erase("like");
        const Node* like = (*entry)->Find("like");
        if (!like) break;
        entry = Lookup(entries, like->Text());
        if (!entry) like->Fail("there is no entry {} to be like", like->Text());
        // A lineage longer than the index must repeat an entry. Two entries that name each other
        // fail on the third pass, at 3 > 2.
        if (lineage.size() > entries.size()) like->Fail("{} is like itself", like->Text());
    }
    return lineage;
}
