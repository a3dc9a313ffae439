#pragma once

#include "engine/render/GraphicsContext.h"
#include "engine/render/Picture.h"

/// A context that needs no display, for tests and tools.
class OffscreenContext : public GraphicsContext {
public:
    /// Throws when the machine has no OpenGL ES 3. Without a `screen` it can draw only into textures and pictures.
    explicit OffscreenContext(PixelSize screen = {});
    ~OffscreenContext() override;
    OffscreenContext(const OffscreenContext&) = delete;
    OffscreenContext& operator=(const OffscreenContext&) = delete;

    void MakeCurrent() override;
    void Release() override;
    /// With a small screen of its own, if this one has a screen.
    std::unique_ptr<GraphicsContext> Sibling() override;

private:
    OffscreenContext(PixelSize screen, const OffscreenContext& like);

    void* display = nullptr;
    void* context = nullptr;
    void* surface = nullptr;
    void* config = nullptr;
};
