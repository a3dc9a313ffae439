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
    enum class Program : std::uint8_t { sprite1, sprite2, sprite3, plain, shockwave, colour, echo, even };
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
/// programs and read its atlases while nothing of it shows. A scene whose art turns on what the game chose for it,
/// such as the world of a run, is shown as one of its kinds, named as `run:chapter1`: each kind keeps the atlases of
/// its own last showing, and all of them the scene's states, since they draw alike.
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
    /// The name of a showing of that kind of the scene; of the scene alone for none.
    static std::string Showing(std::string_view scene, std::string_view kind);

    /// Keeps the state after those that the scene drew before, unless it has drawn it already; one that opens a
    /// showing goes among its opening states.
    void Note(const std::string& showing, const DrawState& state, bool opens = false);
    /// What a showing drew replaces what the last one of its kind drew, unless it was cut short, when it adds.
    void SetAtlases(const std::string& showing, std::set<std::string> atlases, bool wholeShowing = true,
                    std::set<std::string> shrunk = {});
    /// Null before the scene has been drawn, unless the game came with a record of it, which stands in until a
    /// showing of the scene has ended: until then this machine's record knows none of its atlases. While this machine
    /// has drawn nothing before, it stands beside that record for the rest of the launch. A kind of the scene that has
    /// not been shown yet has the atlases that every kind of it shown so far drew.
    const Scene* Of(const std::string& showing) const;
    /// While this machine has drawn nothing, the states of the shipped record, each once and in its order, since its
    /// driver has built none of their programs. Empty after: the driver has kept what was drawn, and the loaders
    /// build the rest.
    std::vector<DrawState> ForAFirstLaunch() const;
    /// Writes the file if anything has been noted since.
    void Save();

private:
    /// Those of `Of`, as this machine's record, the shipped or both stand for them.
    std::optional<Scene> Kept(const std::string& name) const;
    /// The atlases that every kind of the scene drew in its last showing, if any has been shown.
    std::optional<Scene> Common(std::string_view scene) const;

    std::string file;
    using Scenes = std::map<std::string, Scene, std::less<>>;

    Scenes scenes, shipped;
    /// The scenes, and kinds of them, of `scenes` that have had their atlases written down.
    std::set<std::string, std::less<>> shown;
    std::vector<DrawState> shippedStates;  ///< In the order of its lines.
    mutable Scenes views;                  ///< What `Of` gave for each showing since the record last changed.
    bool isFirstLaunch = false;
    bool changed = false;
};
