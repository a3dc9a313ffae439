#pragma once

#include "engine/widgets/Graphic.h"

/// Its rectangle in its plain colour, with a shade over it that is clear at the top and thickest at the foot: what a
/// flat colour and a fade laid over it would show, in one shape. So a backdrop of both fills the screen once, and
/// without blending once it is opaque. It takes touches unless told otherwise.
class ShadedFill : public Graphic {
public:
    static void Describe(Type<ShadedFill>& type);
    ShadedFill() { takesTouches = true; }

    void Draw(const Brush& brush) override;

    Color shade = Color::clear;  ///< At the foot; its alpha falls evenly to nothing at the top.
};
