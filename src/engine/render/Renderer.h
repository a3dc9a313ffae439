#pragma once

#include <tuple>

#include "engine/content/Type.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteLibrary.h"

class DrawList;

/// A component that cameras draw while it is live, if they see its object's layer.
/// A derived class that overrides `OnCreate`, `OnEnable` or `OnDisable` calls this class's too.
class Renderer : public Component {
public:
    static void Describe(Type<Renderer>& type);

    /// Adds its shapes, in world coordinates. Frames may pass without it, so it must change nothing that play reads.
    virtual void Draw(DrawList& list) = 0;

    /// Its own material, made on first use, unless it was given one to share.
    const Material& GetMaterial();
    void SetMaterial(Material value) { material = std::move(value); }
    /// Its colour under its material.
    Paint CurrentPaint() const { return material.PaintFor(color); }

    /// Less is further back.
    auto DrawingOrder() const { return std::tuple(sortingLayer, sortingOrder, serial); }

    Color color;
    SortingLayer sortingLayer = SortingLayer::Default;
    int sortingOrder = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetFlashAmount(float value) { GetMaterial()->flashAmount = value; }
    void SetAlpha(float value) { color.a = value; }

    Material material;
    int serial = 0;
};
