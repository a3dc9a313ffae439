#include "Rasteriser.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <future>
#include <optional>
#include <stdexcept>

#include <fmt/format.h>
#include <librsvg/rsvg.h>

#include "Boxes.h"
#include "Evens.h"

namespace {

constexpr int threadCount = 4;
/// Clear pixels kept around the ink, so that its edge stays soft when the sprite is turned or shrunk.
constexpr int trimMargin = 2;
/// Where two shapes meet, antialiasing lets a little through. Less than this is a real hole.
constexpr int leastOpaqueAlpha = 128;
/// How far around a part of a sprite its smallest mipmap reads, with filtering, in pixels of the full picture.
constexpr int sampledAround = 8;
/// How far around a part of a sprite filtering reads at its full size, in pixels.
constexpr int sampledAroundUnshrunk = 2;
/// A core smaller than this share of the sprite, or narrower than this many pixels, saves less than the pieces that
/// drawing it apart takes.
constexpr double leastCoreShare = 0.15;
constexpr int narrowestCore = 16;

[[noreturn]] void Fail(const SpriteSource& sprite, const std::string& problem) {
    throw std::runtime_error(fmt::format(R"({}: the sprite "{}" {})", sprite.place, sprite.name, problem));
}

std::shared_ptr<RsvgHandle> Open(const std::string& document) {
    GError* error = nullptr;
    RsvgHandle* handle =
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(), &error);
    if (!handle) throw std::runtime_error(error->message);
    return {handle, g_object_unref};
}

/// The rectangle covers a whole number of pixels, so sprites that are laid side by side meet exactly.
Bitmap CanvasFor(const SpriteSource& sprite) {
    const double width = std::ceil(sprite.width * sprite.scale), height = std::ceil(sprite.height * sprite.scale);
    if (std::max(width, height) > maxAtlasSide) Fail(sprite, "is larger than an atlas; lower its data-scale");
    return {static_cast<int>(width), static_cast<int>(height)};
}

Bitmap Draw(RsvgHandle* document, const SpriteSource& sprite) {
    Bitmap bitmap = CanvasFor(sprite);
    const std::shared_ptr<cairo_surface_t> surface(
        cairo_image_surface_create_for_data(bitmap.pixels[0].data(), CAIRO_FORMAT_ARGB32, bitmap.width, bitmap.height,
                                            bitmap.width * AtlasFile::bytesPerPixel),
        cairo_surface_destroy);
    const std::shared_ptr<cairo_t> cairo(cairo_create(surface.get()), cairo_destroy);
    cairo_scale(cairo.get(), bitmap.width / sprite.width, bitmap.height / sprite.height);
    const RsvgRectangle viewport{0, 0, sprite.width, sprite.height};
    GError* error = nullptr;
    if (!rsvg_handle_render_layer(document, cairo.get(), ("#" + sprite.name).c_str(), &viewport, &error))
        Fail(sprite, fmt::format("cannot be drawn: {}", error->message));
    cairo_surface_flush(surface.get());
    SwapRedAndBlue(bitmap);
    return bitmap;
}

void MakeOpaque(Bitmap& bitmap, const SpriteSource& sprite) {
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        const int alpha = pixel[Bitmap::alpha];
        if (alpha < leastOpaqueAlpha) Fail(sprite, "is marked data-opaque but does not fill its rectangle");
        for (std::uint8_t& channel : pixel) channel = channel * 255 / alpha;
    }
}

Box InkBox(const Bitmap& bitmap, const SpriteSource& sprite) {
    Box box{bitmap.width, bitmap.height, 0, 0};
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            if (bitmap.At(x, y)[Bitmap::alpha])
                box = {std::min(box.left, x), std::min(box.top, y), std::max(box.right, x + 1), y + 1};
    if (box.right == 0) Fail(sprite, "draws nothing inside its viewBox");
    return box;
}

// The middle of a panel may be drawn without blending, which costs less than blending it, and the middle of a frame
// need not be drawn at all, but only if every pixel that drawing it could read is opaque, or clear.
bool MiddleIs(const Bitmap& bitmap, const SpriteSource& sprite, std::uint8_t alpha) {
    if (std::ranges::max(sprite.slice) <= 0) return false;
    const double scale = bitmap.width / sprite.width;
    const auto [left, top, right, bottom] = sprite.slice;
    const int fromX = std::max(static_cast<int>(std::floor(left * scale)) - sampledAround, 0);
    const int fromY = std::max(static_cast<int>(std::floor(top * scale)) - sampledAround, 0);
    const int toX = std::min(static_cast<int>(std::ceil(bitmap.width - right * scale)) + sampledAround, bitmap.width);
    const int toY =
        std::min(static_cast<int>(std::ceil(bitmap.height - bottom * scale)) + sampledAround, bitmap.height);
    if (fromX >= toX || fromY >= toY) return false;
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x)
            if (bitmap.At(x, y)[Bitmap::alpha] != alpha) return false;
    return true;
}

/// The pixels from which all that drawing could read around them is opaque: those `sampledAround` from anything else
/// and from the sides.
std::vector<bool> SolidPixels(const Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height, reach = 2 * sampledAround + 1;
    std::vector<int> across(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0, run = 0; x < width; ++x) {
            run = bitmap.At(x, y)[Bitmap::alpha] == UINT8_MAX ? run + 1 : 0;
            if (x >= 2 * sampledAround) across[y * width + x - sampledAround] = run >= reach;
        }
    std::vector<bool> solid(across.size());
    for (int x = 0; x < width; ++x)
        for (int y = 0, run = 0; y < height; ++y) {
            run = across[y * width + x] ? run + 1 : 0;
            if (y >= 2 * sampledAround) solid[(y - sampledAround) * width + x] = run >= reach;
        }
    return solid;
}

std::optional<Box> CoreBox(const Bitmap& bitmap) {
    const int width = bitmap.width, height = bitmap.height;
    const std::optional<Box> best = LargestBox(SolidPixels(bitmap), width, height);
    if (!best || best->Area() < leastCoreShare * width * height ||
        std::min(best->Width(), best->Height()) < narrowestCore)
        return std::nullopt;
    return best;
}

/// How far in from each corner of the kept box, along both of its sides, nothing shows, with all that filtering at a
/// mipmap reads around it: bottom left, bottom right, top right, top left, in pixels. A cut is at most half the box's
/// shorter side, so that the cuts leave a convex shape.
std::array<int, 4> CornerCuts(const Bitmap& bitmap, Box kept, int level) {
    // A texel of the mipmap holds a square of the picture as wide as this, and filtering reads a texel each way.
    const int reach = 2 << level;
    const int width = kept.right - kept.left, height = kept.bottom - kept.top;
    std::array<int, 4> cuts;
    cuts.fill(std::min(width, height) / 2);
    for (int y = kept.top; y < kept.bottom; ++y)
        for (int x = kept.left; x < kept.right; ++x) {
            if (!bitmap.At(x, y)[Bitmap::alpha]) continue;
            const int left = x - kept.left, right = kept.right - 1 - x, top = y - kept.top,
                      bottom = kept.bottom - 1 - y;
            const int near[] = {left + bottom, right + bottom, right + top, left + top};
            for (std::size_t i = 0; i < cuts.size(); ++i) cuts[i] = std::min(cuts[i], near[i] - 2 * reach);
        }
    for (int& cut : cuts) cut = std::max(cut, 0);
    return cuts;
}

/// How far from the middle of the picture nothing shows, with all that filtering at a mipmap reads around it, in
/// pixels: the hole of a ring.
double Hollow(const Bitmap& bitmap, int level) {
    const int reach = 2 << level;
    const double middleX = bitmap.width / 2.0, middleY = bitmap.height / 2.0;
    double nearest = std::min(middleX, middleY);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x) {
            if (!bitmap.At(x, y)[Bitmap::alpha]) continue;
            // The point of the pixel nearest to the middle.
            const double dx = std::max({x - middleX, middleX - (x + 1), 0.0});
            const double dy = std::max({y - middleY, middleY - (y + 1), 0.0});
            nearest = std::min(nearest, std::hypot(dx, dy));
        }
    return std::max(nearest - reach, 0.0);
}

/// Slices and tiles are measured from the sides of the rectangle, so those sides stay.
Box KeptBox(const Bitmap& bitmap, const SpriteSource& sprite) {
    const Box ink = InkBox(bitmap, sprite);
    const bool keepsHeight = std::ranges::max(sprite.slice) > 0, keepsWidth = keepsHeight || sprite.tiles;
    const int marginX = keepsWidth ? bitmap.width : trimMargin, marginY = keepsHeight ? bitmap.height : trimMargin;
    return {std::max(ink.left - marginX, 0), std::max(ink.top - marginY, 0),
            std::min(ink.right + marginX, bitmap.width), std::min(ink.bottom + marginY, bitmap.height)};
}

Bitmap Crop(const Bitmap& bitmap, Box box) {
    Bitmap part(box.right - box.left, box.bottom - box.top);
    for (int y = 0; y < part.height; ++y) std::copy_n(&bitmap.At(box.left, box.top + y), part.width, &part.At(0, y));
    return part;
}

AtlasFile::Entry EntryFor(const SpriteSource& sprite, const Bitmap& whole, Box kept) {
    const auto units = [&](double length) { return static_cast<float>(length / sprite.unit); };
    const auto x = [&](int column) { return units(sprite.x + sprite.width * column / whole.width); };
    const auto y = [&](int row) { return -units(sprite.y + sprite.height * row / whole.height); };
    const auto [left, top, right, bottom] = sprite.slice;
    AtlasFile::Entry entry{.bounds = {x(0), y(whole.height), x(whole.width), y(0)},
                           .ink = {x(kept.left), y(kept.bottom), x(kept.right), y(kept.top)},
                           .slice = {units(left), units(bottom), units(right), units(top)},
                           .width = kept.right - kept.left,
                           .height = kept.bottom - kept.top,
                           .sourcePixelsPerUnit = static_cast<float>(sprite.unit),
                           .opaque = sprite.opaque,
                           .tiles = sprite.tiles,
                           .opaqueMiddle = MiddleIs(whole, sprite, UINT8_MAX),
                           .clearMiddle = MiddleIs(whole, sprite, 0)};
    // An opaque sprite is opaque all over, and a tile's pieces are cut where it repeats.
    if (const std::optional<Box> core = sprite.opaque || sprite.tiles ? std::nullopt : CoreBox(whole))
        entry.core = {x(core->left), y(core->bottom), x(core->right), y(core->top)};
    if (sprite.opaque) {
        const std::vector<EvenPart> evens = FindEvens(whole, sampledAroundUnshrunk, AtlasFile::evenCount);
        for (std::size_t i = 0; i < evens.size(); ++i) {
            const Box box = evens[i].box;
            entry.evens[i].area = {x(box.left), y(box.bottom), x(box.right), y(box.top)};
            for (std::size_t corner = 0; corner < evens[i].colors.size(); ++corner)
                std::ranges::copy(evens[i].colors[corner], entry.evens[i].colors[corner]);
        }
    }
    for (int level = 0; level < AtlasFile::levelCount && !sprite.opaque; ++level) {
        const std::array<int, 4> cuts = CornerCuts(whole, kept, level);
        for (std::size_t i = 0; i < cuts.size(); ++i)
            entry.cuts[level][i] = units(sprite.width * cuts[i] / whole.width);
        entry.hollow[level] = units(sprite.width * Hollow(whole, level) / whole.width);
    }
    sprite.name.copy(entry.name, sprite.name.size());
    return entry;
}

BakedSprite Bake(RsvgHandle* document, const SpriteSource& sprite) {
    Bitmap whole = Draw(document, sprite);
    if (sprite.opaque) MakeOpaque(whole, sprite);
    const Box kept = KeptBox(whole, sprite);
    return {EntryFor(sprite, whole, kept), Crop(whole, kept)};
}

}  // namespace

std::vector<BakedSprite> Rasterise(const Drawings& drawings) {
    std::vector<BakedSprite> baked(drawings.sprites.size());
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        const auto document = Open(drawings.document);  // A handle belongs to one thread.
        for (std::size_t i = next++; i < baked.size(); i = next++) baked[i] = Bake(document.get(), drawings.sprites[i]);
    };
    std::array<std::future<void>, threadCount> workers;
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    for (auto& worker : workers) worker.get();
    return baked;
}
