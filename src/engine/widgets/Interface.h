#pragma once

#include "engine/app/Service.h"
#include "engine/scene/ActiveList.h"
#include "engine/widgets/PointerRouter.h"

class Canvas;
class Layout;

/// The widgets' part of a frame: it hands out pointer events at the start, and lays out at the end.
class Interface : public Service {
public:
    Interface();

    /// Those that are live.
    ActiveList<Canvas> canvases;
    ActiveList<Layout> layouts;

    /// How often a layout has placed its children. A still screen adds nothing.
    int arrangements = 0;

private:
    void OnFrameBegin() override;
    void OnLayout() override;

    PointerRouter router;
};
