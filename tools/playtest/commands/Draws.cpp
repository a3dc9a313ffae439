// What the game draws, as the device's driver sees it.

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include "engine/render/DrawRecord.h"
#include "engine/render/Graphics.h"
#include "playtest/script/Vocabulary.h"
#include "support/TemporaryFolder.h"

namespace {

std::set<std::string> LinesOf(const std::string& file) {
    std::set<std::string> lines;
    std::ifstream text(file);
    for (std::string line; std::getline(text, line);) lines.insert(line);
    return lines;
}

/// Where the driver keeps the programs that it builds, empty at first as on a machine that has drawn nothing.
const char* const programCache = "MESA_SHADER_CACHE_DIR";

// The driver opens its cache with the first context, which comes with the next launch.
void DrawFrames(Script& script, Words) {
    script.session.Close();
    script.session.drawsFrames = true;
    static const TemporaryFolder programs;
    setenv(programCache, programs.Path().c_str(), true);
}

std::string ProgramsCached(Script&, std::string_view) {
    const char* folder = std::getenv(programCache);
    if (!folder) throw std::runtime_error("frames are not drawn");
    std::error_code missing;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, missing))
        files += entry.is_regular_file();
    return std::to_string(files);
}

// The lines that are missing are given, so that they can be added to the game's record.
void ExpectDrawsShipped(Script& script, Words) {
    script.session.Close();
    const std::set<std::string> shipped = LinesOf(DrawRecord::Shipped());
    std::string missing;
    const std::string folder = DrawRecord::ShippedAtlasFolder();
    for (std::string line : LinesOf(script.session.DrawsFile())) {
        if (const std::size_t at = line.find(folder); at != std::string::npos) line.erase(at, folder.size());
        if (!shipped.contains(line)) missing += "\n" + line;
    }
    if (!missing.empty()) throw std::runtime_error("the game does not come with what it drew:" + missing);
}

// Frames outrun the clock that the other thread builds by, so the seconds that a player would take are waited for.
void WaitForBuildingAside(Script& script, Words) {
    using namespace std::chrono_literals;
    if (TheGraphics().IsBuildingAside()) script.session.Frame();  // It starts once a frame has been shown.
    for (const auto end = std::chrono::steady_clock::now() + 1min; TheGraphics().IsBuildingAside();) {
        if (std::chrono::steady_clock::now() > end) throw std::runtime_error("the programs were not built aside");
        std::this_thread::sleep_for(10ms);
    }
}

const bool added = AddCommands({
    {"draw-frames", 0, DrawFrames},
    {"expect-draws-shipped", 0, ExpectDrawsShipped},
    {"wait-for-building-aside", 0, WaitForBuildingAside},
});

const bool addedReadings = AddReadings({
    {"built", [](Script&, std::string_view) { return std::to_string(TheGraphics().ProgramsBuiltInPlay()); }},
    {"cached", ProgramsCached},
    {"copies", [](Script&, std::string_view) { return std::to_string(TheGraphics().CopiesMade()); }},
    {"read", [](Script&, std::string_view) { return std::to_string(TheGraphics().AtlasesReadWhenDrawn()); }},
});

}  // namespace
