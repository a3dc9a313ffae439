/*
 * Lists the sprites of the baked atlases once, in the constructor, and answers by name from that
 * list. The content readers end in the same lookup: a null node gives an empty sprite or material,
 * and a name that cannot be resolved is reported at its node.
 */
#include "engine/render/SpriteLibrary.h"

#include <filesystem>

#include "engine/base/BuildInfo.h"
#include "engine/content/Type.h"
#include "engine/render/AtlasReader.h"

SpriteLibrary::SpriteLibrary() {
    for (const auto& file : std::filesystem::directory_iterator(BuildInfo::BakedFolder() + "/art")) {
        if (file.path().extension() != ".atlas") continue;
        for (const Sprite& sprite : ReadAtlasSprites(file.path())) {
            // Namesakes are kept side by side, so a double name stops only a lookup of that name
            // and not the whole library.
            sprites[sprite->name].push_back(sprite);
            // The first sprite of an atlas enters its texture; the rest change nothing.
            atlases.try_emplace(sprite->texture->AtlasPath(), sprite->texture);
        }
    }
}

Sprite SpriteLibrary::Find(std::string_view name) const {
    const auto found = sprites.find(name);
    if (found == sprites.end()) return {};
    const std::vector<Sprite>& namesakes = found->second;
    // An entry is made only by adding a sprite to it, so it is never empty, and past this line it
    // holds at least two.
    if (namesakes.size() == 1) return namesakes[0];
    throw std::runtime_error(fmt::format("the sprite {} is in both {} and {}", name, namesakes[0]->texture->AtlasPath(),
                                         namesakes[1]->texture->AtlasPath()));
}

Sprite SpriteLibrary::Named(std::string_view name) const {
    if (Sprite sprite = Find(name)) return sprite;
    throw std::runtime_error(fmt::format("unknown sprite {}", name));
}

std::vector<std::string> SpriteLibrary::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, namesakes] : sprites) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<const Texture> SpriteLibrary::Atlas(const std::string& file) const {
    const auto found = atlases.find(file);
    return found == atlases.end() ? nullptr : found->second;
}

Sprite Reader<Sprite>::Read(const Node& node) {
    if (node.IsNull()) return {};
    const std::string& name = node.Text();
    try {
        return TheSprites().Named(name);
    } catch (const std::runtime_error& error) {
        // Passed as an argument and not as the format, since a sprite's name may hold braces.
        node.Fail("{}", error.what());
    }
}

void MaterialData::Describe(Type<MaterialData>& type) {
    type.Field("color", &MaterialData::color)
        .Field("_FlashAmount", &MaterialData::flashAmount)
        .Field("flashColor", &MaterialData::flashColor)
        .Field("additive", &MaterialData::additive)
        .Field("sprite", &MaterialData::sprite);
}

Material Reader<Material>::Read(const Node& node) {
    return node.IsNull() ? Material() : Material::Create(::Read<MaterialData>(node));
}
