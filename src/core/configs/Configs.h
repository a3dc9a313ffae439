#pragma once

#include "engine/app/Application.h"
#include "engine/content/Type.h"

/// The authored entries of one kind of configuration: `name: {fields}`, where `like: other` starts from another.
class ConfigEntries {
public:
    explicit ConfigEntries(std::string_view source);

    std::vector<std::string> Names() const;

protected:
    /// The maps of fields to read one over the other, the oldest ancestor first. Empty for an unknown name.
    std::vector<Node> Lineage(std::string_view name) const;

private:
    std::map<std::string, const Node*, std::less<>> entries;
};

/// A configuration that has a `name`, and a `source` in the content.
template <class T>
concept NamedConfig = requires(T config) {
    T::source;
    config.name;
};

/// All configurations of one kind. Each is read on first use and lasts as long as the application.
template <class T>
class Configs : public Service, public ConfigEntries {
public:
    Configs() : ConfigEntries(T::source) {}

    /// Null when there is none of that name.
    const T* Find(std::string_view name) {
        if (const auto found = loaded.find(name); found != loaded.end()) return &found->second;
        const std::vector<Node> lineage = Lineage(name);
        if (lineage.empty()) return nullptr;
        T config{.name = std::string(name)};
        for (const Node& fields : lineage) ReadInto(fields, config);
        return &loaded.emplace(name, std::move(config)).first->second;
    }
    /// Throws when there is none of that name.
    const T& Named(std::string_view name) {
        if (const T* config = Find(name)) return *config;
        throw ContentError(fmt::format("{} has no entry {}", T::source, name));
    }

private:
    StringMap<T> loaded;
};

template <NamedConfig T>
Configs<T>& TheConfigs() {
    return App().Use<Configs<T>>();
}

/// Content gives a configuration by its name.
template <NamedConfig T>
struct Reader<const T*> {
    static const T* Read(const Node& node) {
        if (node.IsNull()) return nullptr;
        const T* config = TheConfigs<T>().Find(node.Text());
        if (!config) node.Fail("{} has no entry {}", T::source, node.Text());
        return config;
    }
};
