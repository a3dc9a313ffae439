#pragma once

#include "engine/base/Color.h"
#include "engine/render/Batcher.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/TextureCache.h"

/// Where drawing goes: a texture, or the window when there is none.
struct DrawTarget {
    const Texture* texture = nullptr;
    /// Of the part drawn in.
    PixelSize size;
    /// Where that part lies, in pixels from the lower left of the texture or window.
    int left = 0, bottom = 0;
};

/// All that talks to OpenGL. Its context must be current whenever it is made, used or destroyed.
class GlDevice {
public:
    GlDevice();

    /// Directs the calls below to a target. Nothing outside its part is touched.
    void Aim(DrawTarget next);
    void Clear(Color color);
    void Draw(const Batcher& shapes);
    /// Lays `picture` over the whole target, bent by a ring around `centre` (in viewport coordinates).
    void DrawShockwave(const Texture& picture, Vec2 centre, float time, bool blended);
    /// Waits for the drawing in the target's part and returns it: from the top row for a texture, from the bottom for
    /// the window.
    Picture Read();

    TextureCache textures;
    int drawCalls = 0;        ///< Counts up until someone resets it.
    double pixelsFilled = 0;  ///< By clearing and drawing; it counts like `drawCalls`.

private:
    void Upload(const Batcher& shapes);
    void BindTextures(const Batcher& shapes, const Batcher::Batch& batch);
    void UseSpriteProgram(const Batcher::Batch& batch);
    /// Textures keep their top row first, so drawing into one is turned upside down.
    float Upwards() const { return target.texture ? -1 : 1; }

    DrawTarget target;
    GlFramebuffer framebuffer;
    GlVertexArray layout, noLayout;
    GlBuffer corners, indices;
    GlSampler withoutMipmaps;
    // All are built at the start, since building one in the middle of a run would drop frames.
    std::array<GlProgram, Batcher::maxTextures> spritePrograms;
    GlProgram plainProgram;
    GlProgram shockwaveProgram;
};
