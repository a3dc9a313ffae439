#pragma once

#include <optional>
#include <set>
#include <utility>

#include "engine/base/Color.h"
#include "engine/render/Batcher.h"
#include "engine/render/ShockwaveRing.h"
#include "engine/render/gl/FreshProgram.h"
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
    /// Keeps the calls below, until the next aim, inside a part of the target, in whole pixels from its bottom left as
    /// shapes are placed.
    void Clip(Rect area);
    /// Within a clip, as a drawn shape: the driver clears a part of a target by drawing with a program of its own,
    /// which it builds in the frame that first does so, where no loader can build it before. Drawn, the clear takes a
    /// program of ours, whose state a scene's record keeps.
    void Clear(Color color);
    /// Draws the batches from `first` up to `last`, or to the end.
    void Draw(const Batcher& shapes, std::size_t first = 0, std::size_t last = SIZE_MAX);
    /// Copies the ring's part of the target into the same part of `picture`, a texture as large as the target.
    void CopyFor(const ShockwaveRing& ring, const Texture& picture);
    /// Lays `picture` over the ring's triangles, bent by the ring around `centre` (in viewport coordinates).
    void DrawShockwave(const ShockwaveRing& ring, const Texture& picture, Vec2 centre, float time, bool blended);
    /// Waits for the drawing in the target's part and returns it: from the top row for a texture, from the bottom for
    /// the window.
    Picture Read();

    /// Copies a pixel of the window, the first time, so that the driver builds its program for copying out of the
    /// window, which it builds anew in every process, keeping none on disk. A shockwave's copy waits for it otherwise.
    void WarmCopy();
    bool IsCopyWarm() const { return copiedFrom.contains(false); }

    /// Builds the program for a state that has not been drawn in, with a draw that leaves no pixel, into the target
    /// unless the state draws into a texture. Returns whether there was anything to build.
    bool Prepare(const DrawState& state);
    bool HasDrawnIn(const DrawState& state) const { return drawn.contains(state); }
    /// Of a shockwave's state, builds only what no other context can build for this one: the driver's program that
    /// copies what the ring reads.
    void PrepareCopy(const DrawState& state);
    /// Whether it has copied for a shockwave from the window and from a texture: how many of those programs it built.
    int CopiesMade() const { return static_cast<int>(copiedFrom.size()); }
    /// The states drawn in for the first time in this scene since the last call.
    std::vector<DrawState> TakeNewStates() { return std::exchange(newStates, {}); }
    void StartScene() {
        inScene.clear();
        atlasesInScene.clear();
        atlasFilesInScene.clear();
    }
    /// The files of the atlases drawn from in this scene.
    const std::set<std::string>& AtlasesInScene() const { return atlasFilesInScene; }

    TextureCache textures;
    int drawCalls = 0;            ///< Counts up until someone resets it.
    double pixelsFilled = 0;      ///< By clearing and drawing; it counts like `drawCalls`.
    double pixelsBlended = 0;     ///< Those of them that were blended with what lay under them.
    double pixelsSampled = 0;     ///< Those of them that read a texture.
    double pixelsMipmapped = 0;   ///< Those of them whose texels were chosen among mipmaps pixel by pixel.
    double pixelsTinted = 0;      ///< Those of them whose texels were coloured on their way.
    int statesMetUnprepared = 0;  ///< Counts up: each cost a program built in the middle of a frame.

private:
    void Upload(const Batcher& shapes);
    void BindTextures(const Batcher& shapes, const Batcher::Batch& batch);
    void BindNoTexture();
    FreshProgram& SpriteProgramOf(int textureCount);
    /// Returns the program, to be told when the draw is done.
    FreshProgram& UseSpriteProgram(const DrawState& state, int textureCount);
    void Meet(const DrawState& state);
    void CopyInto(GLuint texture, bool fromTexture);
    DrawState StateOf(const Batcher::Batch& batch) const;
    /// Textures keep their top row first, so drawing into one is turned upside down.
    float Upwards() const { return target.texture ? -1 : 1; }

    DrawTarget target;
    std::optional<double> clipped;  ///< The pixels of the part that the calls are kept inside, if not all of it.
    GlFramebuffer framebuffer, copyFramebuffer;
    GlVertexArray layout;
    GlBuffer corners, indices;
    GlSampler withoutMipmaps;
    GlTexture smallTarget;
    std::vector<Batcher::Corner> ringCorners;
    Batcher clearShape;
    std::set<DrawState> drawn, inScene;
    std::set<bool> copiedFrom;  ///< Whether from a texture.
    std::set<const Texture*> atlasesInScene;
    std::set<std::string> atlasFilesInScene;
    std::vector<DrawState> newStates;
    // Compiled when first drawn with: each program holds a MiB of the driver's, the batcher lays a call from one
    // texture, and the even program draws those whose shapes each have one colour. The driver builds each again for
    // every state that it is drawn in.
    std::array<std::optional<FreshProgram>, Batcher::maxTextures> spritePrograms;
    FreshProgram plainProgram;
    /// For a call from one texture whose shapes each have one colour.
    FreshProgram evenProgram;
    FreshProgram colourProgram;
    FreshProgram echoProgram;
    FreshProgram shockwaveProgram;
};
