/*
 * Plays the scripts named on the command line one after another and turns their results into the
 * exit status. main sorts the arguments into options, assignments and files, then hands each file
 * to Play, which builds a new Script for it, so no variable passes from one file to the next. A
 * script that fails is reported within Play and the files after it still run. Bad arguments, and
 * whatever escapes Play, end in main's own handler.
 */
#include <cstdlib>

#include "playtest/script/Script.h"

namespace {

constexpr const char* usage =
    "playtest [--shots FOLDER | --no-shots] [NAME=VALUE...] FILE...\n"
    "Runs each play script on a device of its own. NAME=VALUE sets a variable; shots go to shots/.\n";

/// Whether it passed. On a failure it leaves a picture of that moment.
bool Play(const std::string& file, const std::string& shotFolder, const std::vector<std::string>& assignments) {
    Script script;
    script.session.shotFolder = shotFolder;
    // insert keeps the first value of a name: after A=1 A=2, A is 1.
    for (const std::string& assignment : assignments) script.variables.insert(ToPair(assignment));
    try {
        script.RunFile(file);
        fmt::print("{}: passed, {:.0f} s played\n", file, script.session.Elapsed());
        return true;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n(seed {}, after {:.2f} s)\n", error.what(), script.session.options.application.seed,
                   script.session.Elapsed());
        // Possible because the script is declared outside the try block and is still alive here.
        script.RunCommand(std::vector<std::string>{"shot", "failure.png"});
        return false;
    }
}

}  // namespace

int main(int count, char** arguments) try {
    std::string shotFolder = "shots";
    std::vector<std::string> assignments, files;
    for (int i = 1; i < count; ++i) {
        const std::string argument = arguments[i];
        if (argument == "--no-shots") {
            shotFolder.clear();
        } else if (argument == "--shots" && i + 1 < count) {
            shotFolder = arguments[++i];
        } else {
            (argument.find('=') == std::string::npos ? files : assignments).push_back(argument);
        }
    }
    if (files.empty() || files[0].starts_with('-')) throw std::invalid_argument(usage);

    bool passed = true;
    // Play stands before the &&, so it is called even after an earlier failure.
    for (const std::string& file : files) passed = Play(file, shotFolder, assignments) && passed;
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
