#pragma once

#include <vector>

#include "engine/widgets/Graphic.h"

/// Its rectangle in its plain colour, with a shade over it that is clear at the top and thickest at the foot, and soft
/// round glows over both: what a flat colour, a fade and glowing sprites laid over it would show, in shapes of colour
/// alone. So a backdrop of all of them fills the screen once, without reading a texture, and without blending once it
/// is opaque. It takes touches unless told otherwise.
class ShadedFill : public Graphic {
public:
    /// A light that fades out from the middle of the rectangle to the rim of an ellipse.
    struct Glow {
        static void Describe(Type<Glow>& type);

        Color color = Color::white;  ///< At the middle.
        Vec2 size{0, 0};             ///< Of the ellipse.
    };

    static void Describe(Type<ShadedFill>& type);
    ShadedFill() { takesTouches = true; }

    void Draw(const Brush& brush) override;

    Color shade = Color::clear;  ///< At the foot; its alpha falls evenly to nothing at the top.
    std::vector<Glow> glows;     ///< The later over the earlier.
    /// How a glow's alpha falls, as pairs of the distance from the middle, as a share of the way to the rim, and the
    /// share of the alpha there, the distances rising from 0 to 1. Between them it changes evenly.
    std::vector<Vec2> falloff{{0, 1}, {1, 0}};

private:
    float GlowAt(float distance) const;
    void DrawGlows(const Brush& brush, Rect area) const;
};
