#pragma once

#include "engine/render/Sprite.h"
#include "engine/widgets/Graphic.h"

/// A sprite of straight beams that spread evenly from its middle, the first straight up, stretched over its rectangle.
/// Most of such a sprite is clear, so only its beams and their soft edges are drawn. It takes touches unless told
/// otherwise.
class RayFan : public Graphic {
public:
    static void Describe(Type<RayFan>& type);
    RayFan() { takesTouches = true; }

    void Draw(const Brush& brush) override;

private:
    Sprite sprite;
    int beams = 12;
    float width = 0.25f;  ///< A beam's width at its end, as a share of its length.
    float reach = 1;      ///< How far a beam runs from the middle, as a share of half the sprite.
};
