/*
 * Turns the command line into one of two jobs: baking drawings into an atlas, or drawing a contact
 * sheet of an existing one. Run picks the job and tells main whether the arguments named one.
 * Failures travel as exceptions to main, which prints them.
 */
#include <span>

#include <fmt/format.h>

#include "ContactSheet.h"

namespace {

using Arguments = std::span<const std::string>;

constexpr const char* usage = R"(bake atlas OUT.atlas DRAWING.svg...
bake sheet IN.atlas OUT.png [--zoom=N] [--grey] [NAME-PREFIX...]
)";

void BakeAtlas(const std::string& file, Arguments drawings) {
    WriteAtlas(Pack(Rasterise(ReadDrawings({drawings.begin(), drawings.end()}))), file);
}

SheetOptions ReadSheetOptions(Arguments arguments) {
    const std::string zoom = "--zoom=";
    SheetOptions options;
    // Options and prefixes may come in any order; whatever is not an option counts as a prefix.
    for (const std::string& argument : arguments) {
        if (argument == "--grey")
            options.grey = true;
        else if (argument.starts_with(zoom))
            options.zoom = std::stod(argument.substr(zoom.size()));
        else
            options.prefixes.push_back(argument);
    }
    return options;
}

void DrawSheet(const std::string& atlasFile, const std::string& sheetFile, Arguments options) {
    const Atlas atlas = ReadAtlas(atlasFile);
    const double mebibytes = static_cast<double>(atlas.page.pixels.size()) * AtlasFile::bytesPerPixel / (1 << 20);
    fmt::print("{} sprites on {} x {} pixels, {:.1f} MiB\n", atlas.entries.size(), atlas.page.width, atlas.page.height,
               mebibytes);
    WriteContactSheet(atlas, ReadSheetOptions(options), sheetFile);
}

bool Run(Arguments arguments) {
    // Both commands need three arguments, which also keeps the subspans below within range.
    if (arguments.size() < 3) return false;
    if (arguments[0] == "atlas") BakeAtlas(arguments[1], arguments.subspan(2));
    if (arguments[0] == "sheet") DrawSheet(arguments[1], arguments[2], arguments.subspan(3));
    return arguments[0] == "atlas" || arguments[0] == "sheet";
}

}  // namespace

int main(int argc, char** argv) try {
    // The vector is a temporary, but it lives until Run has returned, so the spans into it stay
    // valid.
    if (Run(std::vector<std::string>(argv + 1, argv + argc))) return 0;
    fmt::print(stderr, "{}", usage);
    return 2;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
}
