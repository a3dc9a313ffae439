#include "engine/render/gl/OffscreenContext.h"

#include <stdexcept>

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace {

EGLSurface CreateScreen(EGLDisplay display, PixelSize size) {
    constexpr EGLint wanted[] = {EGL_SURFACE_TYPE, EGL_PBUFFER_BIT, EGL_RED_SIZE, 8, EGL_NONE};
    const EGLint sides[] = {EGL_WIDTH, size.width, EGL_HEIGHT, size.height, EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    eglChooseConfig(display, wanted, &config, 1, &count);
    if (EGLSurface surface = eglCreatePbufferSurface(display, config, sides)) return surface;
    throw std::runtime_error("no offscreen surface can be made");
}

}  // namespace

OffscreenContext::OffscreenContext(PixelSize screen) {
    constexpr EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (eglInitialize(display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, version);
    if (!context) throw std::runtime_error("no offscreen OpenGL ES 3 context can be made");
    if (screen.width > 0) surface = CreateScreen(display, screen);
}

// The display is shared by every context of the process, so it is left open.
OffscreenContext::~OffscreenContext() {
    if (eglGetCurrentContext() == context) eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (surface) eglDestroySurface(display, surface);
    eglDestroyContext(display, context);
}

void OffscreenContext::MakeCurrent() {
    if (eglGetCurrentContext() != context) eglMakeCurrent(display, surface, surface, context);
}
