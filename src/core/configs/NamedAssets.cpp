/*
 * Binds the sprite and curve lists to content and turns each into a map by name. Both maps are
 * built anew on each call and rely on `emplace` to keep the first of two equal names.
 */
#include "core/configs/NamedAssets.h"

#include "engine/base/Log.h"
#include "engine/render/SpriteLibrary.h"

void AtlasData::Describe(Type<AtlasData>& type) {
    type.Field("name", &AtlasData::name).Field("sprite", &AtlasData::sprite);
}

void AtlasConfig::Describe(Type<AtlasConfig>& type) {
    type.Field("atlases", &AtlasConfig::atlases);
}

StringMap<Sprite> AtlasConfig::ByName() const {
    StringMap<Sprite> byName;
    for (std::size_t i = 0; i < atlases.size(); ++i) {
        const auto& [name, sprite] = atlases[i];
        const std::string key = name.empty() ? sprite.Name() : name;
        // The sprite is tested first, so an entry without one neither takes a name nor counts as a
        // duplicate. The logged index counts from 0.
        if (sprite && !byName.emplace(key, sprite).second) Log::Error("duplicated atlas data: {}, {}", key, i);
    }
    return byName;
}

void CurveData::Describe(Type<CurveData>& type) {
    type.Field("name", &CurveData::name).Field("curve", &CurveData::curve);
}

void CurveConfig::Describe(Type<CurveConfig>& type) {
    type.Field("curves", &CurveConfig::curves);
}

StringMap<Curve> CurveConfig::ByName() const {
    StringMap<Curve> byName;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const auto& [name, curve] = curves[i];
        // Unlike a sprite, a curve gets no fallback name here, so a nameless one is left out
        // silently.
        if (name.empty() || curve.IsEmpty()) continue;
        if (!byName.emplace(name, curve).second) Log::Error("duplicated curve data: {}, {}", name, i);
    }
    return byName;
}
