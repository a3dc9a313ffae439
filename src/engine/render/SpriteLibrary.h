#pragma once

#include "engine/app/Application.h"
#include "engine/content/Reader.h"
#include "engine/render/Material.h"

/// Every baked sprite, by name. Holding a sprite costs no memory: an atlas's pixels are read when one of its sprites
/// is first drawn, and let go at the next change of scene.
class SpriteLibrary : public Service {
public:
    SpriteLibrary();

    /// Empty when there is none of that name. Throws when two atlases have one.
    Sprite Find(std::string_view name) const;
    /// Throws when there is none.
    Sprite Named(std::string_view name) const;
    /// Sorted.
    std::vector<std::string> Names() const;
    /// Null when no sprite is in that atlas file.
    std::shared_ptr<const Texture> Atlas(const std::string& file) const;

private:
    StringMap<std::vector<Sprite>> sprites;
    std::map<std::string, std::shared_ptr<const Texture>, std::less<>> atlases;
};

inline SpriteLibrary& TheSprites() {
    return App().Use<SpriteLibrary>();
}

DECLARE_READER(Sprite);    ///< By name; null is no sprite.
DECLARE_READER(Material);  ///< A map of `sprite`, `color`, `additive`, `flashColor` and `_FlashAmount`; null is none.
