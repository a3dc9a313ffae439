/*
 * Saves a packed atlas as one binary file and loads it back. The file holds a header, then the
 * sprite entries, then the page at each mipmap level from the largest down; the reader must take
 * them in that same order, and it stops after the full-size page.
 */
#include "Atlas.h"

#include <filesystem>
#include <fstream>

namespace {

Bitmap Halve(const Bitmap& from) {
    Bitmap half(from.width / 2, from.height / 2);
    for (int y = 0; y < half.height; ++y)
        for (int x = 0; x < half.width; ++x)
            for (int c = 0; c < AtlasFile::bytesPerPixel; ++c) {
                const int upper = from.At(2 * x, 2 * y)[c] + from.At(2 * x + 1, 2 * y)[c];
                const int lower = from.At(2 * x, 2 * y + 1)[c] + from.At(2 * x + 1, 2 * y + 1)[c];
                // Adding 2 rounds to nearest: a sum of 6 gives 2, where plain division would give
                // 1. Premultiplied pixels can be averaged as they are, since a clear one adds no
                // colour.
                half.At(x, y)[c] = (upper + lower + 2) / 4;
            }
    return half;
}

template <class T>
void Write(std::ostream& out, const T* items, std::size_t count) {
    out.write(reinterpret_cast<const char*>(items), static_cast<std::streamsize>(count * sizeof(T)));
}

template <class T>
void Read(std::istream& in, T* items, std::size_t count) {
    in.read(reinterpret_cast<char*>(items), static_cast<std::streamsize>(count * sizeof(T)));
}

}  // namespace

void WriteAtlas(const Atlas& atlas, const std::string& file) {
    // A bare file name has no parent path until it is made absolute.
    std::filesystem::create_directories(std::filesystem::absolute(file).parent_path());
    const std::string unfinished = file + ".part";
    std::ofstream out(unfinished, std::ios::binary);
    const AtlasFile::Header header{
        .width = atlas.page.width, .height = atlas.page.height, .spriteCount = static_cast<int>(atlas.entries.size())};
    Write(out, &header, 1);
    Write(out, atlas.entries.data(), atlas.entries.size());
    Bitmap level = atlas.page;
    for (int i = 0; i < AtlasFile::levelCount; ++i, level = Halve(level))
        Write(out, level.pixels.data(), level.pixels.size());
    out.close();
    // Checked after closing, so that a failed last flush counts too. Throwing here skips the
    // rename and leaves the old file in place.
    if (!out) throw std::runtime_error(file + ": cannot be written");
    std::filesystem::rename(unfinished, file);
}

Atlas ReadAtlas(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    AtlasFile::Header header;
    Read(in, &header, 1);
    // The sizes in the header are used only once the signature matches.
    if (!in || header.signature != AtlasFile::signature) throw std::runtime_error(file + ": is not a baked atlas");
    Atlas atlas{std::vector<AtlasFile::Entry>(header.spriteCount), {header.width, header.height}};
    Read(in, atlas.entries.data(), atlas.entries.size());
    Read(in, atlas.page.pixels.data(), atlas.page.pixels.size());
    if (!in) throw std::runtime_error(file + ": is cut short");
    return atlas;
}
