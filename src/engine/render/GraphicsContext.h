#pragma once

/// An OpenGL ES 3 context: a window's, or one without a display.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    /// Directs this thread's GL calls to the context.
    virtual void MakeCurrent() = 0;
};
