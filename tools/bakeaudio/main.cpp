// Turns the recipes of content/sounds and the scores of content/music into the files that the game plays.

#include <set>
#include <span>
#include <stdexcept>

#include <fmt/core.h>

#include "Files.h"
#include "Music.h"
#include "Synthesiser.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* usage = "usage: bakeaudio sounds FOLDER RECIPES... | bakeaudio music TRACK SCORE SOUNDFONT";

/// Leaves the folder with one WAV file for each recipe, and no others.
void BakeSounds(const fs::path& folder, std::span<const std::string> recipeFiles) {
    create_directories(folder);
    std::set<fs::path> baked;
    for (const std::string& file : recipeFiles) {
        for (const Recipe& recipe : ReadRecipes(file)) {
            const fs::path wav = folder / (recipe.id + ".wav");
            if (!baked.insert(wav).second) throw std::runtime_error(file + ": a second sound named " + recipe.id);
            UpdateFile(wav, EncodeWav(Synthesise(recipe), 1));
        }
    }
    for (const fs::path& file : fs::directory_iterator(folder)) {
        if (file.extension() == ".wav" && !baked.contains(file)) fs::remove(file);
    }
}

void Bake(std::span<const std::string> words) {
    if (words.size() >= 2 && words[0] == "sounds") return BakeSounds(words[1], words.subspan(2));
    if (words.size() == 4 && words[0] == "music") return BakeMusic(words[1], words[2], words[3]);
    throw std::runtime_error(usage);
}

}  // namespace

int main(int count, char** arguments) {
    try {
        Bake(std::vector<std::string>(arguments + 1, arguments + count));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bakeaudio: {}\n", error.what());
        return 1;
    }
}
