#pragma once

#include <unordered_map>

#include "engine/render/Texture.h"
#include "engine/render/gl/GlName.h"

/// The device's copies of the textures that have been drawn.
class TextureCache {
public:
    /// Binds the texture's copy to the active unit, first making it or bringing it up to date.
    GLuint Bind(const Texture& texture);

    /// Frees the copies of all atlases. Those that are still needed come back from their files when they are drawn.
    void DropAtlases();
    void Drop(const Texture& atlas) { copies.erase(&atlas); }
    /// Frees the copies of textures that are gone.
    void Sweep();

    int Count() const { return static_cast<int>(copies.size()); }

private:
    struct Copy {
        GlTexture name;
        std::weak_ptr<const Texture> original;
        bool isAtlas = false;
    };

    std::unordered_map<const Texture*, Copy> copies;
};
