/*
 * Reads the command line, picks the drawing function for the kind of content asked for, and turns
 * an exception into a message and a failing exit code.
 */
#include <fmt/core.h>

#include "draw/Sheets.h"
#include "playtest/session/LevelNumbers.h"

namespace {

constexpr const char* usage = R"(draw [--into FOLDER] WHAT
Draws content with the game's own sprites, into shots/ unless told otherwise.
  chunks [PREFIX...]   the chunks whose names begin so: C03, P, C0912
  levels LEVEL...      7, 11-20, all, endless
  heroes               each in each set and pose
  backgrounds          each scrolled across its seams)";

void Draw(const std::string& folder, const std::string& what, std::span<const std::string> details) {
    if (what == "chunks") return DrawChunks(folder, details);
    if (what == "heroes") return DrawHeroes(folder);
    if (what == "backgrounds") return DrawBackgrounds(folder);
    // `levels` without a level ends here too, as does an unknown word.
    if (what != "levels" || details.empty()) throw std::invalid_argument(usage);
    for (const std::string& word : details)
        for (const int levelIndex : LevelIndexes(word)) DrawLevel(folder, levelIndex);
}

}  // namespace

int main(int count, char** arguments) try {
    const std::vector<std::string> all(arguments + 1, arguments + count);
    // `--into out heroes` leaves the words `heroes`. A lone `--into` is taken for the content and
    // so brings up the usage, as does `--into out`, which leaves no words.
    const bool hasFolder = all.size() > 1 && all[0] == "--into";
    const std::span<const std::string> words = std::span(all).subspan(hasFolder ? 2 : 0);
    if (words.empty()) throw std::invalid_argument(usage);
    Draw(hasFolder ? all[1] : "shots", words[0], words.subspan(1));
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
