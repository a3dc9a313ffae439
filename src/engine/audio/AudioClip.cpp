/*
 * Finds baked audio by name, trying each shelf in turn, and opens a file only to learn its length.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/Decoder.h"
#include "engine/base/BuildInfo.h"

namespace {

struct Shelf {
    const char* folder;
    const char* extension;

    std::string Folder() const { return BuildInfo::BakedFolder() + folder; }
};

// The order decides: for "bell", `/sounds/bell.wav` is tried before `/music/bell.ogg`, and the
// first that opens wins.
constexpr Shelf shelves[] = {{"/sounds/", ".wav"}, {"/music/", ".ogg"}};

}  // namespace

std::optional<AudioClip> AudioClip::Find(const std::string& name) {
    for (const Shelf& shelf : shelves) {
        AudioClip clip;
        clip.name = name;
        clip.path = shelf.Folder() + name + shelf.extension;
        if (const auto decoder = Decoder::Open(clip.path)) {
            clip.length = static_cast<double>(decoder->FrameCount()) / Decoder::sampleRate;
            return clip;
        }
    }
    return std::nullopt;
}

std::vector<std::string> AudioClip::AllNames() {
    std::vector<std::string> names;
    for (const Shelf& shelf : shelves) {
        // Passing an error code makes a missing folder count as empty, where the iterator would
        // otherwise throw.
        std::error_code missingFolder;
        for (const auto& file : std::filesystem::directory_iterator(shelf.Folder(), missingFolder)) {
            if (file.path().extension() == shelf.extension) names.push_back(file.path().stem());
        }
    }
    // Folders are listed in no set order, so sorting makes the result repeatable. A name on both
    // shelves appears twice.
    std::ranges::sort(names);
    return names;
}

AudioClip Reader<AudioClip>::Read(const Node& node) {
    if (node.IsNull()) return {};
    const auto clip = AudioClip::Find(node.Text());
    if (!clip) node.Fail("there is no sound named {}", node.Text());
    return *clip;
}
