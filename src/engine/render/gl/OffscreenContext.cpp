/*
 * Makes OpenGL ES 3 contexts through EGL on Mesa's surfaceless platform, with a pbuffer as the
 * screen when a size is asked for. A sibling takes over the display and config of the context it
 * comes from, but gets a context and pbuffer of its own, so both can be current at once on
 * different threads.
 */
#include "engine/render/gl/OffscreenContext.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace {

/// Big enough for any stand-in that is drawn to build a program.
constexpr PixelSize siblingScreen{8, 8};

/// Eight bits a channel, as a window's screen has: the driver lists deeper ones first.
EGLConfig ScreenConfig(EGLDisplay display) {
    // EGL takes a colour size as a minimum, so a config with 10 bits of red matches too; the loop
    // below passes over it, as 10 is not 8.
    constexpr EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_NONE};
    constexpr EGLint most = 64;
    EGLConfig configs[most]{};
    EGLint count = 0;
    eglChooseConfig(display, wanted, configs, most, &count);
    const auto sized = [display](EGLConfig config, EGLint channel) {
        EGLint bits = 0;
        eglGetConfigAttrib(display, config, channel, &bits);
        return bits;
    };
    for (EGLint i = 0; i < count; ++i)
        if (sized(configs[i], EGL_RED_SIZE) == 8 && sized(configs[i], EGL_GREEN_SIZE) == 8 &&
            sized(configs[i], EGL_BLUE_SIZE) == 8)
            return configs[i];
    // Without an exact match the first one offered has to do. Null, when there is none, makes
    // CreateScreen throw.
    return count > 0 ? configs[0] : nullptr;
}

EGLSurface CreateScreen(EGLDisplay display, EGLConfig config, PixelSize size) {
    const EGLint sides[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    if (EGLSurface surface = config ? eglCreatePbufferSurface(display, config, sides) : nullptr) return surface;
    throw std::runtime_error("no offscreen surface can be made");
}

EGLContext CreateContext(EGLDisplay display) {
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // Tied to no config, the context can be made before one is chosen, and it shares no objects
    // with any other.
    EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (!context) throw std::runtime_error("no offscreen OpenGL ES 3 context can be made");
    return context;
}

}  // namespace

OffscreenContext::OffscreenContext(PixelSize screen) {
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (!eglInitialize(display, nullptr, nullptr) || !eglBindAPI(EGL_OPENGL_ES_API))
        throw std::runtime_error("no offscreen OpenGL ES 3 context can be made");
    context = CreateContext(display);
    if (screen.width > 0) surface = CreateScreen(display, config = ScreenConfig(display), screen);
}

OffscreenContext::OffscreenContext(PixelSize screen, const OffscreenContext& like)
    : display(like.display), context(CreateContext(display)), config(like.config) {
    try {
        surface = CreateScreen(display, config, screen);
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the context is
        // freed here.
        eglDestroyContext(display, context);
        throw;
    }
}

// The display is shared by every context of the process, so it is left open.
OffscreenContext::~OffscreenContext() {
    // Release lets go of whatever is current on the calling thread, which may be another context
    // that is still in use.
    if (eglGetCurrentContext() == context) Release();
    if (surface) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
}

void OffscreenContext::MakeCurrent() {
    if (eglGetCurrentContext() != context) eglMakeCurrent(display, surface, surface, context);
}

void OffscreenContext::Release() {
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

std::unique_ptr<GraphicsContext> OffscreenContext::Sibling() {
    if (!surface) return nullptr;
    try {
        // Made with new, since make_unique cannot reach a private constructor.
        return std::unique_ptr<GraphicsContext>(new OffscreenContext(siblingScreen, *this));
    } catch (const std::runtime_error&) {
        return nullptr;
    }
}
