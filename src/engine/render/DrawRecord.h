#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/render/Batcher.h"

/// A draw call as far as the device builds a program for it: the program, its blending, the target, and the kind and
/// shape of each texture that it samples. A software renderer takes tens of milliseconds to build one for a new state,
/// and keeps it on disk for the next launch.
struct DrawState {
    enum class Program : std::uint8_t { sprite1, sprite2, sprite3, plain, shockwave, colour, echo };
    enum class Kind : std::uint8_t { none, atlas, colour, coverage, mipmappedAtlas };
    struct Sampled {
        Kind kind = Kind::none;
        /// Those of a small texture that the driver takes for the same.
        int width = 0, height = 0;

        auto operator<=>(const Sampled&) const = default;
    };

    Program program = Program::plain;
    bool blended = true;
    bool mipmapped = false;
    bool intoTexture = false;  ///< Or into the window.
    std::array<Sampled, Batcher::maxTextures> textures{};

    auto operator<=>(const DrawState&) const = default;

    std::string ToText() const;
    /// Empty for a line that is not one.
    static std::optional<DrawState> FromText(std::string_view text);
};

/// What each scene drew, kept in a file from one launch to the next, so that the loader before a scene can build its
/// programs and read its atlases while nothing of it shows.
class DrawRecord {
public:
    struct Scene {
        /// Each once, in the order that they were first drawn, which is the order that a scene wants them built in.
        std::vector<DrawState> states;
        /// How many of the first states it drew in the first second of a showing: what it cannot be shown without.
        std::size_t opening = 0;
        std::set<std::string> atlases;  ///< Their files, as of the scene's last whole showing.
        std::set<std::string> shrunk;   ///< Those of them that were drawn shrunk, and so want their mipmaps.
    };

    /// Reads the file, if there is one, and the record that the game comes with, which stands for this machine's own
    /// for a scene until it has drawn that.
    explicit DrawRecord(std::string file, const std::string& shipped = "");
    /// A file in the folder `name` beside the driver's cache of built programs, so that the record is emptied with it.
    static std::string BesideProgramCache(std::string_view name);
    /// The record that the game comes with, of what a new player's first sitting draws.
    static std::string Shipped();
    /// The records name the atlases in here from here on, since the game may be built anywhere.
    static std::string ShippedAtlasFolder();

    /// Keeps the state after those that the scene drew before, unless it has drawn it already; one that opens a
    /// showing goes among its opening states.
    void Note(const std::string& scene, const DrawState& state, bool opens = false);
    /// What a showing of the scene drew replaces what the last one drew, unless it was cut short, when it adds.
    void SetAtlases(const std::string& scene, std::set<std::string> atlases, bool wholeShowing = true,
                    std::set<std::string> shrunk = {});
    /// Null before the scene has been drawn, unless the game came with a record of it, which stands in until a
    /// showing of the scene has ended: until then this machine's record knows none of its atlases. While this machine
    /// has drawn nothing before, it stands beside that record for the rest of the launch.
    const Scene* Of(const std::string& scene) const;
    /// While this machine has drawn nothing, the states of the shipped record, each once and in its order, since its
    /// driver has built none of their programs. Empty after: the driver has kept what was drawn, and the loaders
    /// build the rest.
    std::vector<DrawState> ForAFirstLaunch() const;
    /// Writes the file if anything has been noted since.
    void Save();

private:
    std::string file;
    using Scenes = std::map<std::string, Scene, std::less<>>;

    Scenes scenes, shipped;
    std::set<std::string, std::less<>> shown;  ///< The scenes of `scenes` that have had their atlases written down.
    std::vector<DrawState> shippedStates;      ///< In the order of its lines.
    mutable Scenes
        standIns;  ///< What `Of` gives of a scene in the first launch, this machine's and the shipped, joined.
    bool isFirstLaunch = false;
    bool changed = false;
};
