/*
 * Owns SDL's video system, one window and its OpenGL ES context, built in that order and torn down
 * in reverse. Failures while building become exceptions that carry SDL's own message. Sibling
 * makes a second context on a hidden window, using the same attributes as the shown one.
 */
#include "engine/window/Window.h"

#include <stdexcept>

#include <SDL.h>

namespace {

constexpr int usualRefreshRate = 60;

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Left to itself SDL settles for a driver that shows nothing, and the game would seem to hang. Wayland is tried only
/// where it can work, since it prints a complaint of its own.
const char* VisibleDrivers() {
    return SDL_getenv("XDG_RUNTIME_DIR") ? "x11,wayland,kmsdrm" : "x11,kmsdrm";
}

// Has to run before SDL_CreateWindow, because SDL chooses the window's pixel format from these
// attributes.
void AskForContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    // Asks for no depth buffer. The sizes here are minimums, so the driver may still give more.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

SDL_Window* Open(const std::string& title, PixelSize size, bool fullscreen) {
    AskForContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height, flags);
    if (!window) Fail("cannot open a window with OpenGL ES 3");
    return window;
}

/// A window that is never shown, with a context like the shown one's.
class HiddenWindow : public GraphicsContext {
public:
    // Does not throw: without a window no context is tried, and IsMade tells the outcome. The
    // context is declared after the window and so is deleted before it.
    HiddenWindow()
        : window(SDL_CreateWindow("", 0, 0, side, side, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN), SDL_DestroyWindow),
          context(window ? SDL_GL_CreateContext(window.get()) : nullptr, SDL_GL_DeleteContext) {}

    bool IsMade() const { return context != nullptr; }
    void MakeCurrent() override { SDL_GL_MakeCurrent(window.get(), context.get()); }
    void Release() override { SDL_GL_MakeCurrent(window.get(), nullptr); }

private:
    static constexpr int side = 8;

    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace

Window::Video::Video() {
    // Each touch and each click must arrive once, as itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // The driver is chosen in SDL_Init, so the hint must come first. At default priority it gives
    // way to an SDL_VIDEODRIVER set in the environment.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, VisibleDrivers(), SDL_HINT_DEFAULT);
    if (SDL_Init(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");
}

// Runs after the context and the window are gone, because `video` is the first member of Window.
// Declared later, it would quit SDL while they still exist.
Window::Video::~Video() {
    SDL_Quit();
}

Window::Window(const std::string& title, PixelSize size, bool fullscreen)
    : window(Open(title, size, fullscreen), SDL_DestroyWindow),
      context(SDL_GL_CreateContext(window.get()), SDL_GL_DeleteContext) {
    // The window is already held by its member, so throwing here still destroys it and quits SDL.
    if (!context) Fail("cannot make an OpenGL ES 3 context");
    SDL_SetWindowMinimumSize(window.get(), smallestSize.width, smallestSize.height);
    // Makes Present wait for the display's refresh. A driver may refuse, and that is not treated
    // as an error.
    SDL_GL_SetSwapInterval(1);
}

void Window::SetIcon(Picture icon) {
    const auto [width, height] = icon.size;
    // The surface borrows the icon's pixels, so it must not outlive `icon`, and freeing it leaves
    // them alone. The last two sizes are bits a pixel and bytes a row: at four bytes a pixel, a
    // width of 64 gives 32 and 256.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), width, height, 8 * sizeof(Pixel),
                                                              width * int{sizeof(Pixel)}, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window.get(), surface);
    SDL_FreeSurface(surface);
}

void Window::MakeCurrent() {
    SDL_GL_MakeCurrent(window.get(), context.get());
}

void Window::Release() {
    SDL_GL_MakeCurrent(window.get(), nullptr);
}

// Returns null if the window or its context cannot be made. SDL makes a new context current on the
// calling thread, so call MakeCurrent before drawing to this window again.
std::unique_ptr<GraphicsContext> Window::Sibling() {
    AskForContext();
    auto hidden = std::make_unique<HiddenWindow>();
    if (!hidden->IsMade()) return nullptr;
    return hidden;
}

void Window::Present() {
    SDL_GL_SwapWindow(window.get());
}

PixelSize Window::Size() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(window.get(), &size.width, &size.height);
    return size;
}

PixelSize Window::DesktopSize() const {
    PixelSize size;
    SDL_GetWindowSize(window.get(), &size.width, &size.height);
    return size;
}

bool Window::IsMinimised() const {
    // A hidden window counts as minimised too, since neither shows what is drawn.
    return SDL_GetWindowFlags(window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

int Window::RefreshRate() const {
    // Zeroed first, so a failed query ends in the usual rate just as a display that reports 0
    // does.
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}
