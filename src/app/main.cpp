/*
 * Runs the game as a desktop program: it parses the command line, builds the Game, opens the
 * window and the speakers, and hands over to the main loop. Failures anywhere on that path arrive
 * in main as exceptions and become one line of text and a failing exit code.
 */
#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "app/Game.h"
#include "core/base/Lookup.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/AtlasReader.h"
#include "engine/render/DrawRecord.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/window/CommandLine.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"

namespace {

constexpr const char* programName = "rollbumpkins";
constexpr const char* title = "Roll Bumpkins";

// One table serves both the parser and the usage text, so an option added here is accepted and
// listed, but it has no effect until OptionsOf reads it.
constexpr CommandLine::Extra gameOptions[] = {
    {"--settings", "FILE", "read hosts, account ids and links from FILE (see settings.example.yaml)"},
    {"--store", "NAME", "act as the build for a store: ios (the default), google or china"},
    {"--developer", "", "offer the buttons that unlock everything and reset the save"},
};

GameOptions OptionsOf(const CommandLine& line) {
    // Without a seed on the command line, each start draws a random one.
    GameOptions options{.application = {.seed = line.seed.value_or(std::random_device()())},
                        .dataFolder = line.dataFolder,
                        .isDeveloper = line.extraValues.contains("--developer")};
    if (const std::string* file = Lookup(line.extraValues, "--settings")) options.settingsFile = *file;
    if (const std::string* store = Lookup(line.extraValues, "--store")) {
        options.store = ParseStore(*store);
        // An unknown name is refused here; otherwise it would look just like no choice, and the
        // settings' store would be used in silence.
        if (!options.store)
            throw std::invalid_argument(fmt::format("bad store '{}': give ios, google or china", *store));
    }
    return options;
}

void Play(const CommandLine& line) {
    std::optional<Window> window;  // It must outlive the game, but is not opened for one that refuses to start.
    // The game's constructor creates the application, so the calls to TheGraphics(), TheSprites()
    // and App() have to come after it.
    Game game(OptionsOf(line));
    TheGraphics().KeepRecordIn(DrawRecord::BesideProgramCache(programName), DrawRecord::Shipped());
    window.emplace(title, line.size, line.fullscreen);
    window->SetIcon(ReadAtlasPixels(TheSprites().Named("window_icon")));
    App().Use<Mixer>().SetDevice(AudioDevice::OpenSpeakers());
    game.Launch();
    RunMainLoop(*window);
}

void Run(const CommandLine& line) {
    // Help and version return before a Game exists, so they open neither the save nor a window.
    // Help wins when both are given.
    if (line.help) return fmt::print("{}", CommandLine::Usage(programName, gameOptions));
    if (line.version) return fmt::print("{} {}\n", title, BuildInfo::Version());
    Play(line);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        // The first argument is the program's own name and is skipped.
        Run(CommandLine::Parse(std::vector<std::string_view>(arguments + 1, arguments + count), gameOptions));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // By now the game and the window have been destroyed by the unwinding, so the message is
        // the last thing that happens.
        fmt::print(stderr, "{}: {}\n", programName, error.what());
        return EXIT_FAILURE;
    }
}
