#include "core/base/JoinedFiles.h"

#include "engine/content/Content.h"

std::vector<const Node*> JoinedFiles(std::string_view path) {
    Content& content = TheContent();
    std::vector<const Node*> files;
    if (const std::string single = std::string(path) + ".yaml"; content.Has(single))
        files.push_back(&content.File(single));
    for (const std::string& file : content.Files(path)) files.push_back(&content.File(file));
    return files;
}
