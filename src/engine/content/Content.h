#pragma once

#include <set>

#include "engine/app/Application.h"
#include "engine/content/Type.h"

/// The content files, each parsed once. Paths are relative to the content folder; where the application has several,
/// the first that holds a file gives it. Whatever is wrong throws a `ContentError`.
class Content : public Service {
public:
    Content();

    bool Has(std::string_view path) const { return !Locate(path).empty(); }
    /// It lasts as long as the application, unless it is let go.
    const Node& File(std::string_view path);
    /// Parses the file now, unless it has been let go.
    void ReadAhead(std::string_view path);
    /// Lets go of a file once all that is made from it has been made. Asked for again, it is parsed again.
    void Forget(std::string_view path);
    bool IsParsed(std::string_view path) const { return parsed.contains(path); }
    /// The file as it is written.
    std::string Text(std::string_view path) const;
    /// The paths of the YAML files in a folder and below it, sorted.
    std::vector<std::string> Files(std::string_view folder) const;

    /// A whole file as one value, made once.
    template <class T>
    std::shared_ptr<const T> Asset(std::string_view path) {
        return Read<std::shared_ptr<const T>>(File(path));
    }

private:
    std::string Locate(std::string_view path) const;

    std::vector<std::string> folders;
    StringMap<Node> parsed;
    std::set<std::string, std::less<>> forgotten;
};

inline Content& TheContent() {
    return App().Use<Content>();
}
