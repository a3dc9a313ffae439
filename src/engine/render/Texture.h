#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/render/Picture.h"

/// Something to draw from. A texture needs no graphics device: the device takes over its pixels when it is drawn, and
/// lets them go with the texture. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A texture that shows a picture.
    static std::shared_ptr<Texture> Create(Picture picture);
    /// A texture for a camera to draw into. Its pixels exist only on the device.
    static std::shared_ptr<Texture> CreateTarget(PixelSize size);
    /// A clear texture of white, in which only the coverage is written, as glyphs come. The device keeps one byte of
    /// each pixel instead of four.
    static std::shared_ptr<Texture> CreateCoverage(PixelSize size);
    /// A texture whose pixels stay in a baked atlas file until they are drawn.
    static std::shared_ptr<Texture> FromAtlas(std::string file, PixelSize size);

    /// Replaces the pixels from (x, y) rightwards and downwards. The part must fit, and be white unless the texture
    /// holds colour.
    void Write(int x, int y, Picture part);
    /// The same with white of the given coverage, one byte a pixel, as glyphs come.
    void WriteCoverage(int x, int y, PixelSize size, std::span<const std::uint8_t> coverage);

    PixelSize Size() const { return size; }
    /// Empty unless the texture comes from an atlas.
    const std::string& AtlasPath() const { return atlasPath; }
    bool HoldsCoverage() const { return holdsCoverage; }

    struct Patch {
        int x = 0, y = 0;
        Picture pixels;
    };
    /// For the device: what was written since it last asked.
    std::vector<Patch> TakePatches() const;

private:
    Texture() = default;

    PixelSize size;
    std::string atlasPath;
    bool holdsCoverage = false;
    mutable std::vector<Patch> patches;
};
