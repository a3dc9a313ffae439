#include <cstdlib>
#include <random>

#include <fmt/core.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"
#include "engine/base/BuildInfo.h"
#include "engine/render/AtlasReader.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/window/CommandLine.h"
#include "engine/window/MainLoop.h"
#include "engine/window/Window.h"

namespace {

constexpr const char* programName = "rollbumpkins";
constexpr const char* title = "Roll Bumpkins";

void Play(const CommandLine& line) {
    Window window(title, line.size, line.fullscreen);
    Application application({.seed = line.seed.value_or(std::random_device()())});
    window.SetIcon(ReadAtlasPixels(TheSprites().Named("window_icon")));
    App().Use<Mixer>().SetDevice(AudioDevice::OpenSpeakers());
    RunMainLoop(window);
}

void Run(const CommandLine& line) {
    if (line.help) return fmt::print("{}", CommandLine::Usage(programName));
    if (line.version) return fmt::print("{} {}\n", title, BuildInfo::Version());
    Play(line);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        Run(CommandLine::Parse(std::vector<std::string_view>(arguments + 1, arguments + count)));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", programName, error.what());
        return EXIT_FAILURE;
    }
}
