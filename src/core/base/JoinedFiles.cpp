/*
 * Lets one piece of content be a single file, a folder of files or both, with the single file
 * first. JoinedFiles returns pointers to nodes that the content holds, so callers must not delete
 * them.
 */
#include "core/base/JoinedFiles.h"

#include "engine/content/Content.h"

std::vector<const Node*> JoinedFiles(std::string_view path) {
    std::vector<const Node*> files;
    for (const std::string& file : JoinedPaths(path)) files.push_back(&TheContent().File(file));
    return files;
}

std::vector<std::string> JoinedPaths(std::string_view path) {
    const Content& content = TheContent();
    std::vector<std::string> paths;
    if (std::string single = std::string(path) + ".yaml"; content.Has(single)) paths.push_back(std::move(single));
    for (std::string& file : content.Files(path)) paths.push_back(std::move(file));
    return paths;
}
