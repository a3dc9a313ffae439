#pragma once

#include "engine/render/Renderer.h"

/// A renderer that can also be part of the interface. On an object with a rectangle, the canvas above draws it among
/// its graphics, faded and clipped like them; one of its units is then one interface unit.
class PortableRenderer : public Renderer {
public:
    void Draw(DrawList& list) final { DrawWith(list, CurrentPaint()); }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    class InCanvas;

    virtual void DrawWith(DrawList& list, const Paint& paint) = 0;

    bool isInCanvas = false;
};
