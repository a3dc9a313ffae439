#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/render/DrawRecord.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

/// The device's copies of the textures that have been drawn.
class TextureCache {
public:
    /// Binds the texture's copy to the active unit, first making it or bringing it up to date. An atlas has mipmaps
    /// only once something is drawn from it `shrunk`: most are drawn at about their own size and never need them.
    GLuint Bind(const Texture& texture, bool shrunk = false);
    /// Has the bound copy of the texture read from one mipmap alone, or from all of them by the sampler's choice. A
    /// level that the copy lacks gives its smallest.
    void ReadFrom(const Texture& texture, std::optional<int> level);
    /// Reads an atlas onto the device a band of rows at a time, for as long as there is time, with mipmaps only if it
    /// has been drawn shrunk. Returns whether it is all there, and leaves what is bound undefined.
    bool ReadAhead(const Texture& atlas, const std::function<bool()>& hasTime);

    /// From now on the atlas is read with its mipmaps, because it is drawn shrunk at the window's size.
    void ExpectShrunk(const Texture& atlas);
    bool IsShrunk(std::string_view file) const { return shrunkAtlases.contains(file); }
    /// Whether the atlas is held without the mipmaps that it is now expected to have, and would be read again.
    bool LacksMipmaps(const Texture& atlas) const { return IsShrunk(atlas.AtlasPath()) && Levels(atlas) == 1; }

    /// Writes the whole of a texture from `CreateTarget` from a picture of its size, which the caller keeps.
    void Fill(const Texture& target, const Picture& picture);
    /// The same from a picture twice its size each way, halved a few rows at a time.
    void FillHalved(const Texture& target, const Picture& picture);

    /// Frees the copies of all other atlases. They come back from their files if they are drawn again.
    void DropAtlasesBut(const std::set<const Texture*>& kept);
    void Drop(const Texture& atlas) { copies.erase(&atlas); }
    /// Frees the copies of textures that are gone.
    void Sweep();

    int Count() const { return static_cast<int>(copies.size()); }
    /// How many levels the texture's copy has; 0 when there is none.
    int Levels(const Texture& texture) const;
    /// Whether the atlas is on the device.
    bool Holds(const Texture& atlas) const { return copies.contains(&atlas); }
    /// Whether a draw from the texture would find it whole on the device, rather than wait for it to be read.
    bool IsRead(const Texture& texture) const;
    /// Gives the bound texture that kind and shape, and leaves its pixels unwritten.
    static void AllocateLike(const DrawState::Sampled& like);
    /// About what the copies take on the device.
    std::size_t Bytes() const;

    int atlasesReadWhenDrawn = 0;  ///< Counts up: each kept a draw waiting.

private:
    struct Reading;
    struct Copy {
        GlTexture name;
        std::weak_ptr<const Texture> original;
        bool isAtlas = false;
        int levels = 1;
        int firstRead = 0;
        std::size_t bytes = 0;
        std::shared_ptr<Reading> reading;  ///< Until the whole atlas is on the device.
    };

    /// The copy, made if need be. Bound.
    Copy& Place(const Texture& texture);

    std::unordered_map<const Texture*, Copy> copies;
    std::set<std::string, std::less<>> shrunkAtlases;
};
