#pragma once

#include <memory>

#include "engine/render/Paint.h"
#include "engine/render/Sprite.h"

template <class T>
class Type;

/// What a material holds.
struct MaterialData {
    static void Describe(Type<MaterialData>& type);

    Color color;            ///< Multiplies the colour of whatever uses the material.
    float flashAmount = 0;  ///< "_FlashAmount": 0 leaves the colours alone, 1 shows only `flashColor`.
    Color flashColor;
    bool additive = false;
    Sprite sprite;  ///< For instances, which have no sprite of their own.

    /// The paint for something of the colour `tint`.
    Paint PaintFor(Color tint) const { return {tint * color, flashAmount, flashColor, additive}; }
};

/// A handle to a look that several things can share; it is false when it holds none. Copies refer to the same values,
/// so a tween can keep one and write `material->flashAmount` whatever becomes of the renderer.
class Material {
public:
    Material() = default;
    static Material Create(MaterialData values = {}) {
        Material material;
        material.data = std::make_shared<MaterialData>(std::move(values));
        return material;
    }

    explicit operator bool() const { return data != nullptr; }
    bool operator==(const Material&) const = default;
    /// Only for a handle that holds a material.
    MaterialData* operator->() const { return data.get(); }

    /// Without a material this is the plain tint.
    Paint PaintFor(Color tint) const { return data ? data->PaintFor(tint) : Paint{tint}; }

private:
    std::shared_ptr<MaterialData> data;
};
