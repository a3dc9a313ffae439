#pragma once

#include "engine/base/Affine.h"
#include "engine/base/Color.h"
#include "engine/widgets/Widget.h"

class DrawList;

/// What a canvas hands to each graphic that it draws.
struct Brush {
    DrawList& list;
    Affine toWorld;           ///< From the object's own space.
    float alpha = 1;          ///< Of all the groups above it.
    float pixelsPerUnit = 1;  ///< Of the canvas itself, without the scales of the objects in it.

    Color Faded(Color color) const { return color.WithAlpha(color.a * alpha); }
};

/// Something that the canvas above it draws: a parent behind its children, and siblings in their order.
class Graphic : public Widget {
public:
    static void Describe(Type<Graphic>& type);

    virtual void Draw(const Brush& brush) = 0;

    Color GetColor() const { return color.value_or(DefaultColor()); }
    void SetColor(Color value) { color = value; }
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    /// Whether a pointer can hit its rectangle, however clear it is.
    bool takesTouches = false;
    /// How far beyond the rectangle a pointer still hits.
    float touchMargin = 0;
    /// Whether all drawn up to it, itself included, may be shown as one still picture while it stays the same: for a
    /// shade over a scene that stands still, so that the scene is not drawn again under it each frame.
    bool holdsBeneath = false;
    /// Whether all drawn before it may be shown as one still picture, which is kept even while it hides all of it: for
    /// a cover that fades off a scene that stands still, so that the scene's picture is made while nothing of it shows.
    bool holdsUnder = false;

private:
    virtual Color DefaultColor() const { return Color::white; }

    std::optional<Color> color;
};
