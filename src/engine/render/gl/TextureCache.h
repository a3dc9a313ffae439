#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

/// The device's copies of the textures that have been drawn.
class TextureCache {
public:
    /// Binds the texture's copy to the active unit, first making it or bringing it up to date. An atlas has mipmaps
    /// only once something is drawn from it `shrunk`: most are drawn at about their own size and never need them.
    GLuint Bind(const Texture& texture, bool shrunk = false);

    /// From now on the atlas is read with its mipmaps, because it is drawn shrunk at the window's size.
    void ExpectShrunk(const Texture& atlas);

    /// Frees the copies of all other atlases. They come back from their files if they are drawn again.
    void DropAtlasesBut(const std::set<const Texture*>& kept);
    void Drop(const Texture& atlas) { copies.erase(&atlas); }
    /// Frees the copies of textures that are gone.
    void Sweep();

    int Count() const { return static_cast<int>(copies.size()); }
    /// How many levels the texture's copy has; 0 when there is none.
    int Levels(const Texture& texture) const;
    /// About what the copies take on the device.
    std::size_t Bytes() const;

private:
    struct Copy {
        GlTexture name;
        std::weak_ptr<const Texture> original;
        bool isAtlas = false;
        int levels = 1;
        std::size_t bytes = 0;
    };

    std::unordered_map<const Texture*, Copy> copies;
    std::set<std::string, std::less<>> shrunkAtlases;
};
