#pragma once

#include <memory>
#include <string>

#include "engine/render/GraphicsContext.h"
#include "engine/render/Picture.h"

struct SDL_Window;

/// A resizable desktop window with its OpenGL ES 3 context.
class Window : public GraphicsContext {
public:
    static constexpr PixelSize smallestSize{320, 180};

    /// Throws with one line for the user when there is no display or no OpenGL ES 3.
    Window(const std::string& title, PixelSize size, bool fullscreen);

    void SetIcon(Picture icon);

    void MakeCurrent() override;
    void Release() override;
    /// With a small hidden window of its own.
    std::unique_ptr<GraphicsContext> Sibling() override;
    /// Shows what was drawn. It waits for the display where the driver can.
    void Present();

    /// In pixels.
    PixelSize Size() const;
    /// In the units of mouse positions, which are coarser than pixels on dense screens.
    PixelSize DesktopSize() const;
    bool IsMinimised() const;
    /// Frames a second of the display that holds the window.
    int RefreshRate() const;

private:
    struct Video {
        Video();
        ~Video();
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};
