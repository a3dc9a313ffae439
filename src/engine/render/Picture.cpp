/*
 * Reads image files into pixels multiplied by their alpha, writes pixels out as PNG or JPEG, and
 * shrinks pictures by half. Both savers go through one helper, which encodes to a temporary file
 * beside the target and renames it only once everything is written. Loading and halving each build
 * a new picture.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace {

constexpr int channels = sizeof(Pixel);
constexpr int jpegQuality = 90;

void WriteBytes(void* stream, void* bytes, int count) {
    static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
}

/// Both encoders take one last number: the row length for PNG, the quality for JPEG.
bool Save(const Picture& picture, const std::string& file, decltype(stbi_write_png_to_func) encode, int setting) {
    if (picture.Empty()) return false;
    const std::string unfinished = file + ".part";
    std::ofstream stream(unfinished, std::ios::binary);
    const auto [width, height] = picture.size;
    const bool encoded = encode(WriteBytes, &stream, width, height, channels, picture.pixels.data(), setting);
    // Closing flushes what is still buffered, so a full disk shows in the stream's state before
    // the rename. A file that could not be opened fails the same check.
    stream.close();
    if (encoded && stream && std::rename(unfinished.c_str(), file.c_str()) == 0) return true;
    std::remove(unfinished.c_str());
    return false;
}

// The division drops the remainder: 200 at alpha 128 becomes 25600 / 255 = 100. At alpha 255 a
// channel keeps its value.
Pixel Premultiply(const stbi_uc* rgba) {
    const auto scaled = [&](int channel) { return static_cast<std::uint8_t>(rgba[channel] * rgba[3] / 255); };
    return {scaled(0), scaled(1), scaled(2), rgba[3]};
}

}  // namespace

std::optional<Picture> Picture::Load(const std::string& file) {
    PixelSize size;
    // Asking for four channels gives a file without alpha an opaque one, so the loop below can
    // step by whole pixels.
    const std::unique_ptr<stbi_uc, void (*)(void*)> bytes(
        stbi_load(file.c_str(), &size.width, &size.height, nullptr, channels), stbi_image_free);
    if (!bytes) return std::nullopt;
    Picture picture(size);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i) picture.pixels[i] = Premultiply(bytes.get() + i * channels);
    return picture;
}

bool Picture::SavePng(const std::string& file) const {
    return Save(*this, file, stbi_write_png_to_func, size.width * channels);
}

bool Picture::SaveJpeg(const std::string& file) const {
    return Save(*this, file, stbi_write_jpg_to_func, jpegQuality);
}

Picture Picture::Halved(int first, int count) const {
    const int rows = (size.height + 1) / 2;
    // Of 5 rows come 3 halved ones, so a `first` of 3 or more yields an empty picture.
    first = std::clamp(first, 0, rows);
    Picture half({(size.width + 1) / 2, std::min(count, rows - first)});
    // An odd edge stands for its last row or column alone, as a texture clamps there.
    for (int y = 0; y < half.size.height; ++y) {
        const int top = 2 * (first + y), bottom = std::min(top + 1, size.height - 1);
        for (int x = 0; x < half.size.width; ++x) {
            const int left = 2 * x, right = std::min(left + 1, size.width - 1);
            const Pixel four[] = {At(left, top), At(right, top), At(left, bottom), At(right, bottom)};
            const auto mean = [&](std::uint8_t Pixel::*channel) {
                // Starting at 2 rounds to the nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
                int sum = 2;
                for (const Pixel& pixel : four) sum += pixel.*channel;
                return static_cast<std::uint8_t>(sum / 4);
            };
            half.At(x, y) = {mean(&Pixel::r), mean(&Pixel::g), mean(&Pixel::b), mean(&Pixel::a)};
        }
    }
    return half;
}
