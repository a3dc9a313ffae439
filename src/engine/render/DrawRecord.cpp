#include "engine/render/DrawRecord.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include <fmt/core.h>

#include "engine/base/BuildInfo.h"
#include "engine/base/Log.h"

namespace {

constexpr std::string_view stateWord = "state", openingWord = "opens", atlasWord = "atlas", shrunkWord = "shrunk";

using Scenes = std::map<std::string, DrawRecord::Scene, std::less<>>;

/// Whether the scene's record changed.
bool Add(DrawRecord::Scene& scene, const DrawState& state, bool opens) {
    const auto found = std::ranges::find(scene.states, state);
    const auto at = found - scene.states.begin();
    if (found != scene.states.end() && (!opens || std::cmp_less(at, scene.opening))) return false;
    if (found != scene.states.end()) scene.states.erase(found);
    if (!opens) {
        scene.states.push_back(state);
        return true;
    }
    scene.states.insert(scene.states.begin() + static_cast<std::ptrdiff_t>(scene.opening++), state);
    return true;
}

/// What a showing of the scene is named for; the kind of it follows the mark.
constexpr char kindMark = ':';

std::string_view SceneOf(std::string_view showing) {
    return showing.substr(0, showing.find(kindMark));
}

void AddAtlases(DrawRecord::Scene& into, const DrawRecord::Scene& from) {
    into.atlases.insert(from.atlases.begin(), from.atlases.end());
    into.shrunk.insert(from.shrunk.begin(), from.shrunk.end());
}

}  // namespace

std::string DrawState::ToText() const {
    std::string text = fmt::format("{} {:d} {:d} {:d}", static_cast<int>(program), blended, mipmapped, intoTexture);
    for (const Sampled& each : textures)
        text += fmt::format(" {} {} {}", static_cast<int>(each.kind), each.width, each.height);
    return text;
}

std::optional<DrawState> DrawState::FromText(std::string_view text) {
    std::istringstream words{std::string(text)};
    int program = 0;
    DrawState state;
    words >> program >> state.blended >> state.mipmapped >> state.intoTexture;
    if (program < 0 || program > static_cast<int>(Program::even)) return std::nullopt;
    state.program = static_cast<Program>(program);
    for (Sampled& each : state.textures) {
        int kind = 0;
        words >> kind >> each.width >> each.height;
        if (kind < 0 || kind > static_cast<int>(Kind::mipmappedAtlas)) return std::nullopt;
        each.kind = static_cast<Kind>(kind);
    }
    if (!words) return std::nullopt;
    return state;
}

namespace {

/// Empty for a file that is missing or damaged: a record from another build is only a guess, and what it lacks is
/// learnt again. An atlas is named from the folder of the baked art, or by its whole path if it lies elsewhere.
Scenes Read(const std::string& file, std::vector<DrawState>* inOrder = nullptr) {
    Scenes scenes;
    std::ifstream lines(file);
    for (std::string scene, word, rest; lines >> scene >> word && std::getline(lines, rest);) {
        const std::size_t atlasStart = rest.find_first_not_of(' ');
        if ((word == atlasWord || word == shrunkWord) && atlasStart != std::string::npos) {
            std::string atlas = rest.substr(atlasStart);
            if (!atlas.starts_with('/')) atlas = DrawRecord::ShippedAtlasFolder() + atlas;
            scenes[scene].atlases.insert(atlas);
            if (word == shrunkWord) scenes[scene].shrunk.insert(atlas);
        } else if (const auto state =
                       word == stateWord || word == openingWord ? DrawState::FromText(rest) : std::nullopt) {
            const bool isNew = std::ranges::find(scenes[scene].states, *state) == scenes[scene].states.end();
            Add(scenes[scene], *state, word == openingWord);
            if (isNew && inOrder) inOrder->push_back(*state);
        } else {
            if (inOrder) inOrder->clear();
            return {};
        }
    }
    return scenes;
}

}  // namespace

std::string DrawRecord::BesideProgramCache(std::string_view name) {
    const auto variable = [](const char* name) -> std::string {
        const char* value = std::getenv(name);
        return value ? value : "";
    };
    std::string folder = variable("MESA_SHADER_CACHE_DIR");
    if (folder.empty()) folder = variable("XDG_CACHE_HOME");
    if (folder.empty()) folder = variable("HOME") + "/.cache";
    return fmt::format("{}/{}/draws", folder, name);
}

std::string DrawRecord::Shipped() {
    return BuildInfo::ContentFolder() + "/draws.txt";
}

std::string DrawRecord::ShippedAtlasFolder() {
    return BuildInfo::BakedFolder() + "/";
}

std::string DrawRecord::Showing(std::string_view scene, std::string_view kind) {
    return kind.empty() ? std::string(scene) : fmt::format("{}{}{}", scene, kindMark, kind);
}

DrawRecord::DrawRecord(std::string path, const std::string& shippedFile) : file(std::move(path)), scenes(Read(file)) {
    for (const auto& [name, scene] : scenes) {
        shown.insert(name);
        shown.insert(std::string(SceneOf(name)));
    }
    isFirstLaunch = scenes.empty();
    if (shippedFile.empty()) return;
    shipped = Read(shippedFile, &shippedStates);
    if (shipped.empty()) Log::Warning("{} holds no draws", shippedFile);
}

void DrawRecord::Note(const std::string& showing, const DrawState& state, bool opens) {
    if (!Add(scenes[std::string(SceneOf(showing))], state, opens)) return;
    changed = true;
    views.clear();
}

void DrawRecord::SetAtlases(const std::string& showing, std::set<std::string> atlases, bool wholeShowing,
                            std::set<std::string> shrunk) {
    Scene& kept = scenes[showing];
    shown.insert(showing);
    shown.insert(std::string(SceneOf(showing)));
    if (!wholeShowing) {
        atlases.insert(kept.atlases.begin(), kept.atlases.end());
        shrunk.insert(kept.shrunk.begin(), kept.shrunk.end());
    }
    changed |= kept.atlases != atlases || kept.shrunk != shrunk;
    views.clear();
    kept.atlases = std::move(atlases);
    kept.shrunk = std::move(shrunk);
    // What a record from before the scene had kinds gave for all of them is no longer asked for.
    const auto scene = scenes.find(SceneOf(showing));
    if (scene != scenes.end() && scene->first != showing && !scene->second.atlases.empty()) {
        scene->second.atlases.clear();
        scene->second.shrunk.clear();
        changed = true;
    }
}

std::optional<DrawRecord::Scene> DrawRecord::Kept(const std::string& name) const {
    const auto own = scenes.find(name);
    const auto found = shipped.find(name);
    if (own != scenes.end() && shown.contains(name)) {
        if (!isFirstLaunch || found == shipped.end()) return own->second;
        // A scene shown twice in the first sitting, such as the run of the tutorial and then of the first level,
        // draws the second time what the first did not, such as the cards at the level's end.
        Scene both = own->second;
        for (const DrawState& state : found->second.states) Add(both, state, false);
        AddAtlases(both, found->second);
        return both;
    }
    if (found != shipped.end()) return found->second;
    if (own != scenes.end()) return own->second;
    return std::nullopt;
}

std::optional<DrawRecord::Scene> DrawRecord::Common(std::string_view scene) const {
    std::optional<Scene> common;
    std::set<std::string, std::less<>> kinds;
    for (const Scenes* record : {&scenes, &shipped})
        for (const auto& [name, each] : *record)
            if (name != scene && SceneOf(name) == scene) kinds.insert(name);
    for (const std::string& kind : kinds) {
        const std::optional<Scene> drawn = Kept(kind);
        if (!common) {
            common = drawn;
            continue;
        }
        std::erase_if(common->atlases, [&](const std::string& atlas) { return !drawn->atlases.contains(atlas); });
        std::erase_if(common->shrunk, [&](const std::string& atlas) { return !drawn->shrunk.contains(atlas); });
    }
    return common;
}

// Loaders ask each frame, so what stands for a showing is put together once for each change to the record.
const DrawRecord::Scene* DrawRecord::Of(const std::string& showing) const {
    if (const auto made = views.find(showing); made != views.end()) return &made->second;
    const std::string scene(SceneOf(showing));
    std::optional<Scene> view = Kept(scene);
    if (scene != showing) {
        std::optional<Scene> kind = Kept(showing);
        if (!kind) kind = Common(scene);
        // Without any, a record from before its scene had kinds stands for each of them.
        if (kind) {
            if (!view) view.emplace();
            view->atlases = std::move(kind->atlases);
            view->shrunk = std::move(kind->shrunk);
        }
    }
    if (!view) return nullptr;
    return &(views[showing] = std::move(*view));
}

std::vector<DrawState> DrawRecord::ForAFirstLaunch() const {
    if (!scenes.empty()) return {};
    std::vector<DrawState> states;
    std::set<DrawState> taken;
    for (const DrawState& state : shippedStates)
        if (taken.insert(state).second) states.push_back(state);
    return states;
}

void DrawRecord::Save() {
    if (!changed) return;
    // Another copy of the game may read it at any time, so it is replaced whole.
    const std::filesystem::path path(file), draft(file + ".new");
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::ofstream lines(draft);
    // Every copy of the game on the machine keeps the same record, each with its art in a folder of its own.
    const std::string artFolder = ShippedAtlasFolder();
    const auto named = [&](std::string_view atlas) {
        return atlas.starts_with(artFolder) ? atlas.substr(artFolder.size()) : atlas;
    };
    for (const auto& [name, scene] : scenes) {
        for (std::size_t i = 0; i < scene.states.size(); ++i)
            lines << fmt::format("{} {} {}\n", name, i < scene.opening ? openingWord : stateWord,
                                 scene.states[i].ToText());
        for (const std::string& atlas : scene.atlases)
            lines << fmt::format("{} {} {}\n", name, scene.shrunk.contains(atlas) ? shrunkWord : atlasWord,
                                 named(atlas));
    }
    lines.close();
    if (lines) std::filesystem::rename(draft, path, error);
    if (!lines || error) return Log::Warning("{} cannot be written", file);
    changed = false;
}
