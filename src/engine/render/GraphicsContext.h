#pragma once

#include <memory>

/// An OpenGL ES 3 context: a window's, or one without a display.
class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;
    /// Directs this thread's GL calls to the context.
    virtual void MakeCurrent() = 0;
    /// Leaves this thread with no context, as a thread must before it ends.
    virtual void Release() = 0;
    /// Another context of the same driver whose drawing into itself is set up as this one's, for another thread.
    /// It shares no objects with this one. Null where none can be made.
    virtual std::unique_ptr<GraphicsContext> Sibling() { return nullptr; }
};
