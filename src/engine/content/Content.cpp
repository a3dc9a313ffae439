/*
 * Finds content files in an ordered list of folders, parses them on first request and keeps the
 * resulting trees by path. Only the trees are kept; Text and Has look at the disk every time.
 */
#include "engine/content/Content.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "engine/base/BuildInfo.h"

namespace fs = std::filesystem;

Content::Content() : folders(App().Options().contentFolders) {
    if (folders.empty()) folders.push_back(BuildInfo::ContentFolder());
}

const Node& Content::File(std::string_view path) {
    if (const auto found = parsed.find(path); found != parsed.end()) return found->second;
    // Parsing comes before the insertion, so a file that fails leaves no entry and is tried again
    // next time.
    return parsed.emplace(path, Node::Parse(Text(path), std::string(path))).first->second;
}

void Content::ReadAhead(std::string_view path) {
    if (!forgotten.contains(path)) File(path);
}

// Ends every reference that File gave for this path. The path stays marked, so ReadAhead skips it
// from now on, while File still parses it on demand.
void Content::Forget(std::string_view path) {
    if (const auto found = parsed.find(path); found != parsed.end()) parsed.erase(found);
    forgotten.emplace(path);
}

std::string Content::Text(std::string_view path) const {
    const std::ifstream file(Locate(path), std::ios::binary);
    if (!file) throw ContentError(fmt::format("{}: cannot be read", path));
    std::ostringstream text;
    text << file.rdbuf();
    return std::move(text).str();
}

std::vector<std::string> Content::Files(std::string_view folder) const {
    // The set sorts the paths and drops the repeats of a file that several folders hold.
    std::set<std::string> paths;
    for (const fs::path root : folders) {
        if (!fs::is_directory(root / folder)) continue;
        for (const fs::path& path : fs::recursive_directory_iterator(root / folder))
            if (path.extension() == ".yaml") paths.insert(path.lexically_relative(root));
    }
    return {paths.begin(), paths.end()};
}

std::string Content::Locate(std::string_view path) const {
    // The order of the folders is their priority.
    for (const fs::path root : folders)
        if (fs::is_regular_file(root / path)) return root / path;
    return "";
}
