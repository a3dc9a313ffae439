#pragma once

#include "engine/render/GraphicsContext.h"

/// A context that needs no display, for tests and tools. It can draw only into textures and pictures.
class OffscreenContext : public GraphicsContext {
public:
    /// Throws when the machine has no OpenGL ES 3.
    OffscreenContext();
    ~OffscreenContext() override;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() override;

private:
    void* display = nullptr;
    void* context = nullptr;
};
