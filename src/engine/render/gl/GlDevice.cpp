#include "engine/render/gl/GlDevice.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>

#include <fmt/core.h>
#include <malloc.h>

#include "engine/render/gl/Shaders.h"

namespace {

using Corner = Batcher::Corner;

void DescribeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Corner), reinterpret_cast<void*>(offset));
}

template <class T>
void Fill(GLenum buffer, const std::vector<T>& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), GL_STREAM_DRAW);
}

void SetBlending(bool on) {
    on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
}

/// A software renderer keeps its textures on our heap, where each dropped one would leave a hole that stays resident.
void KeepTexturesOffTheHeap() {
    constexpr int smallestTextureBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, smallestTextureBytes);
}

/// A texture that the driver takes for the same as one of this kind and size in what it builds, which looks only at
/// whether each side is a power of two. It is large enough for an atlas's mipmaps.
DrawState::Sampled SmallLike(DrawState::Kind kind, PixelSize size) {
    const auto side = [](int length) { return std::has_single_bit(static_cast<unsigned>(length)) ? 4 : 6; };
    return {kind, side(size.width), side(size.height)};
}

/// The driver builds apart for an atlas with mipmaps and one without, so the two are kinds of their own. Textures that
/// differ only in their sizes make one state, since the driver builds one program for them.
DrawState::Sampled ShapeOf(const Texture& texture, int levels) {
    using Kind = DrawState::Kind;
    const Kind kind = !texture.AtlasPath().empty() ? (levels > 1 ? Kind::mipmappedAtlas : Kind::atlas)
                      : texture.HoldsCoverage()    ? Kind::coverage
                                                   : Kind::colour;
    return SmallLike(kind, texture.Size());
}

FreshProgram ShockwaveProgram() {
    return {Shaders::shockwaveVertex,
            fmt::format("#define GLEAM {}\n", ShockwaveRing::gleam) + Shaders::shockwaveFragment};
}

std::string SpriteFragment(int textureCount) {
    return "#define TEXTURES " + std::to_string(textureCount) + Shaders::spriteFragment;
}

}  // namespace

GlDevice::GlDevice()
    : plainProgram(Shaders::spriteVertex, Shaders::plainFragment),
      evenProgram(fmt::format("#define EVEN{}", Shaders::spriteVertex), Shaders::evenFragment),
      colourProgram(Shaders::spriteVertex, Shaders::colourFragment),
      echoProgram(fmt::format("#define ECHO{}", Shaders::spriteVertex), Shaders::echoFragment),
      shockwaveProgram(ShockwaveProgram()) {
    KeepTexturesOffTheHeap();
    glReleaseShaderCompiler();
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, corners);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(Corner, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(Corner, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Corner, multiply));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(Corner, add));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(Corner, echo));
    DescribeAttribute(5, 2, GL_FLOAT, offsetof(Corner, echoSpan));
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
    glEnable(GL_SCISSOR_TEST);  // So that a clear stays inside the target's part.
    glSamplerParameteri(withoutMipmaps, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glSamplerParameteri(withoutMipmaps, axis, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, smallTarget);
    TextureCache::AllocateLike({DrawState::Kind::colour, 1, 1});
}

// A texture that is still attached to a framebuffer lives on in the driver after it has been deleted, as large as
// the screen; so one is attached only while it is drawn into.
void GlDevice::Aim(DrawTarget next) {
    const bool wasTexture = target.texture != nullptr;
    target = next;
    glBindFramebuffer(GL_FRAMEBUFFER, target.texture || wasTexture ? static_cast<GLuint>(framebuffer) : 0);
    if (target.texture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.Bind(*target.texture), 0);
        glBindTexture(GL_TEXTURE_2D, 0);
    } else if (wasTexture) {
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    glViewport(target.left, target.bottom, target.size.width, target.size.height);
    glScissor(target.left, target.bottom, target.size.width, target.size.height);
    clipped.reset();
}

void GlDevice::Clip(Rect area) {
    const int left = std::clamp(static_cast<int>(std::floor(area.min.x)), 0, target.size.width);
    const int right = std::clamp(static_cast<int>(std::ceil(area.max.x)), left, target.size.width);
    const int bottom = std::clamp(static_cast<int>(std::floor(area.min.y)), 0, target.size.height);
    const int top = std::clamp(static_cast<int>(std::ceil(area.max.y)), bottom, target.size.height);
    glScissor(target.left + left, target.bottom + (target.texture ? target.size.height - top : bottom), right - left,
              top - bottom);
    clipped = static_cast<double>(right - left) * (top - bottom);
}

void GlDevice::Clear(Color color) {
    if (clipped) {
        const Pixel seen{Pixel::Channel(color.r * color.a), Pixel::Channel(color.g * color.a),
                         Pixel::Channel(color.b * color.a), Pixel::Channel(color.a)};
        const auto width = static_cast<float>(target.size.width), height = static_cast<float>(target.size.height);
        const Batcher::Corner corners[] = {
            {{0, 0}, {}, seen}, {{width, 0}, {}, seen}, {{width, height}, {}, seen}, {{0, height}, {}, seen}};
        clearShape.Begin(target.size);
        clearShape.Add(nullptr, corners, true);
        return Draw(clearShape);
    }
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
    pixelsFilled += clipped.value_or(static_cast<double>(target.size.width) * target.size.height);
}

void GlDevice::Upload(const Batcher& shapes) {
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, shapes.corners);
    Fill(GL_ELEMENT_ARRAY_BUFFER, shapes.indices);
}

// An atlas that is drawn shrunk anywhere in the shapes gets its mipmaps before its first batch, so that it is not read
// twice in one drawing. A batch that is not mipmapped reads each texture at one level, the same for all its pixels,
// which costs no more than a picture at its own size.
void GlDevice::BindTextures(const Batcher& shapes, const Batcher::Batch& batch) {
    if (batch.textureCount == 0) BindNoTexture();
    for (int unit = batch.textureCount - 1; unit >= 0; --unit) {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindSampler(unit, batch.mipmapped ? 0 : static_cast<GLuint>(withoutMipmaps));
        const Texture& texture = *batch.textures[unit];
        textures.Bind(texture, shapes.Shrinks(texture));
        textures.ReadFrom(texture, batch.mipmapped ? std::nullopt : std::optional(batch.levels[unit]));
    }
}

// A shape without a texture is drawn by a program that samples its first unit all the same, and the driver builds
// that program for whatever is bound there. The same is bound wherever such a state is prepared or drawn, or the
// program that was prepared would not be the one that the draw asks for.
void GlDevice::BindNoTexture() {
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, withoutMipmaps);
    glBindTexture(GL_TEXTURE_2D, 0);
}

DrawState GlDevice::StateOf(const Batcher::Batch& batch) const {
    DrawState state{.blended = batch.blended, .mipmapped = batch.mipmapped, .intoTexture = target.texture != nullptr};
    const int textureCount = std::max(batch.textureCount, 1);
    // A shape without texture reads white only in the program that tells such shapes apart by their corners.
    const bool even = batch.textureCount == 1 && batch.even && batch.untextured == 0;
    state.program = batch.textureCount == 0 ? DrawState::Program::colour
                    : batch.echoed          ? DrawState::Program::echo
                    : batch.plain           ? DrawState::Program::plain
                    : even                  ? DrawState::Program::even
                                            : DrawState::Program(textureCount - 1);
    for (int unit = 0; unit < batch.textureCount; ++unit)
        state.textures[unit] = ShapeOf(*batch.textures[unit], textures.Levels(*batch.textures[unit]));
    return state;
}

void GlDevice::Meet(const DrawState& state) {
    if (drawn.insert(state).second) ++statesMetUnprepared;
    if (inScene.insert(state).second) newStates.push_back(state);
}

// The driver's compiler holds its built-in functions, several MiB, from the first shader that a context compiles until
// that context lets it go. A device compiles the rest of its shaders as it is made, and builds one for sprites whose
// colours change across a shape, or from more than one texture, only if a call is ever laid from them.
FreshProgram& GlDevice::SpriteProgramOf(int textureCount) {
    std::optional<FreshProgram>& program = spritePrograms[textureCount - 1];
    if (!program) {
        program.emplace(Shaders::spriteVertex, SpriteFragment(textureCount));
        glReleaseShaderCompiler();
    }
    return *program;
}

FreshProgram& GlDevice::UseSpriteProgram(const DrawState& state, int textureCount) {
    static constexpr GLint units[Batcher::maxTextures] = {0, 1, 2};
    textureCount = std::max(textureCount, 1);
    const DrawState::Program which = state.program;
    FreshProgram& chosen = which == DrawState::Program::plain    ? plainProgram
                           : which == DrawState::Program::even   ? evenProgram
                           : which == DrawState::Program::colour ? colourProgram
                           : which == DrawState::Program::echo   ? echoProgram
                                                                 : SpriteProgramOf(static_cast<int>(which) + 1);
    const GlProgram& program = chosen.Use(state);
    if (which != DrawState::Program::colour) glUniform1iv(program.Uniform("textures"), textureCount, units);
    const Vec2 scale = 2.f / Vec2(target.size.width, target.size.height);
    glUniform4f(program.Uniform("toClip"), scale.x, scale.y * Upwards(), -1, -Upwards());
    return chosen;
}

void GlDevice::Draw(const Batcher& shapes, std::size_t first, std::size_t last) {
    last = std::min(last, shapes.batches.size());
    if (first >= last) return;
    Upload(shapes);
    for (const Batcher::Batch& batch : std::span(shapes.batches).subspan(first, last - first)) {
        BindTextures(shapes, batch);
        const DrawState state = StateOf(batch);
        Meet(state);
        for (int unit = 0; unit < batch.textureCount; ++unit)
            if (!batch.textures[unit]->AtlasPath().empty() && atlasesInScene.insert(batch.textures[unit]).second)
                atlasFilesInScene.insert(batch.textures[unit]->AtlasPath());
        SetBlending(batch.blended);
        FreshProgram& program = UseSpriteProgram(state, batch.textureCount);
        const std::size_t offset = batch.firstIndex * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, reinterpret_cast<void*>(offset));
        program.Drawn();
        ++drawCalls;
        // Within a clip, at most all of it.
        const double pixels = std::min<double>(batch.pixels, clipped.value_or(batch.pixels));
        pixelsFilled += pixels;
        if (batch.blended) pixelsBlended += pixels;
        if (state.program != DrawState::Program::colour) pixelsSampled += pixels;
        if (batch.mipmapped) pixelsMipmapped += pixels;
        if (state.program != DrawState::Program::colour && state.program != DrawState::Program::plain)
            pixelsTinted += pixels;
    }
}

// A copy can change the format and turn the rows around, where the window's format and order differ from a texture's.
void GlDevice::CopyFor(const ShockwaveRing& ring, const Texture& picture) {
    if (ring.IsEmpty()) return;
    copiedFrom.insert(target.texture != nullptr);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textures.Bind(picture), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    glDisable(GL_SCISSOR_TEST);
    const int height = target.size.height;
    for (const ShockwaveRing::Part& part : ring.reads) {
        // The picture keeps its top row first, as a texture that is drawn into does, and the window its bottom row.
        const int bottom = height - part.top, top = height - part.bottom;
        if (target.texture)
            glBlitFramebuffer(target.left + part.left, target.bottom + bottom, target.left + part.right,
                              target.bottom + top, part.left, bottom, part.right, top, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        else
            glBlitFramebuffer(target.left + part.left, target.bottom + part.bottom, target.left + part.right,
                              target.bottom + part.top, part.left, top, part.right, bottom, GL_COLOR_BUFFER_BIT,
                              GL_NEAREST);
    }
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glEnable(GL_SCISSOR_TEST);
    Aim(target);
}

void GlDevice::DrawShockwave(const ShockwaveRing& ring, const Texture& picture, Vec2 centre, float time, bool blended) {
    if (ring.IsEmpty()) return;
    const DrawState state{.program = DrawState::Program::shockwave,
                          .blended = blended,
                          .intoTexture = target.texture != nullptr,
                          .textures = {ShapeOf(picture, 1)}};
    Meet(state);
    using Ring = ShockwaveRing;
    const GlProgram& program = shockwaveProgram.Use(state);
    const Vec2 size(target.size.width, target.size.height);
    const Vec2 scale = 2.f / size;
    glUniform4f(program.Uniform("toClip"), scale.x, scale.y * Upwards(), -1, -Upwards());
    glUniform2f(program.Uniform("centre"), centre.x * size.x, centre.y * size.y);
    // The picture keeps its top row first.
    glUniform4f(program.Uniform("toPicture"), 1 / size.x, -1 / size.y, 0, 1);
    glUniform1f(program.Uniform("middle"), time * Ring::reach * size.y);
    glUniform1f(program.Uniform("perWidth"), 1 / (Ring::halfWidth * size.y));
    glUniform1f(program.Uniform("fade"), std::clamp(1 - time * time, 0.f, 1.f));
    glUniform1f(program.Uniform("least"), Ring::least * size.y);
    glUniform2f(program.Uniform("pull"), Ring::bend * size.y / size.x, -Ring::bend);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, withoutMipmaps);
    textures.Bind(picture);
    SetBlending(blended);
    ringCorners.resize(ring.corners.size());
    for (std::size_t i = 0; i < ring.corners.size(); ++i) ringCorners[i] = {.position = ring.corners[i]};
    glBindVertexArray(layout);
    Fill(GL_ARRAY_BUFFER, ringCorners);
    Fill(GL_ELEMENT_ARRAY_BUFFER, ring.indices);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(ring.indices.size()), GL_UNSIGNED_INT, nullptr);
    shockwaveProgram.Drawn();
    ++drawCalls;
    pixelsFilled += ring.pixels;
    if (blended) pixelsBlended += ring.pixels;
    pixelsSampled += ring.pixels;
}

Picture GlDevice::Read() {
    Picture picture(target.size);
    glReadPixels(target.left, target.bottom, target.size.width, target.size.height, GL_RGBA, GL_UNSIGNED_BYTE,
                 picture.pixels.data());
    return picture;
}

// The driver draws the copy that the ring reads with a program of its own, which it builds in each context anew.
void GlDevice::CopyInto(GLuint texture, bool fromTexture) {
    copiedFrom.insert(fromTexture);
    GLint drawnInto = 0;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawnInto);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copyFramebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    glDisable(GL_SCISSOR_TEST);
    const int intoBottom = fromTexture ? 0 : 1, intoTop = 1 - intoBottom;
    glBlitFramebuffer(0, 0, 1, 1, 0, intoBottom, 1, intoTop, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawnInto));
}

void GlDevice::PrepareCopy(const DrawState& state) {
    if (state.program != DrawState::Program::shockwave || copiedFrom.contains(state.intoTexture)) return;
    const DrawTarget aimed = target;
    glBindFramebuffer(GL_FRAMEBUFFER, state.intoTexture ? static_cast<GLuint>(framebuffer) : 0);
    if (state.intoTexture) glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smallTarget, 0);
    const GlTexture standIn;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, standIn);
    const DrawState::Sampled& like = state.textures[0];
    TextureCache::AllocateLike(SmallLike(like.kind, {like.width, like.height}));
    CopyInto(standIn, state.intoTexture);
    Aim(aimed);
}

void GlDevice::WarmCopy() {
    if (target.texture || IsCopyWarm()) return;
    CopyInto(smallTarget, false);
    Aim(target);
}

bool GlDevice::Prepare(const DrawState& state) {
    if (!drawn.insert(state).second) return false;
    const DrawTarget aimed = target;
    if (state.intoTexture) {
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, smallTarget, 0);
    }
    // Nothing is drawn, but the driver builds the program all the same.
    glScissor(0, 0, 0, 0);
    std::array<GlTexture, Batcher::maxTextures> standIns;
    int textureCount = 0;
    for (int unit = Batcher::maxTextures - 1; unit >= 0; --unit) {
        if (state.textures[unit].kind == DrawState::Kind::none) continue;
        textureCount = std::max(textureCount, unit + 1);
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindSampler(unit, state.mipmapped ? 0 : static_cast<GLuint>(withoutMipmaps));
        glBindTexture(GL_TEXTURE_2D, standIns[unit]);
        const DrawState::Sampled& like = state.textures[unit];
        TextureCache::AllocateLike(SmallLike(like.kind, {like.width, like.height}));
    }
    if (textureCount == 0) BindNoTexture();
    SetBlending(state.blended);
    FreshProgram* program = &shockwaveProgram;
    if (state.program == DrawState::Program::shockwave) {
        CopyInto(standIns[0], state.intoTexture);
        shockwaveProgram.Use(state);
    } else
        program = &UseSpriteProgram(state, textureCount);
    glBindVertexArray(layout);
    const std::vector<Corner> point(3, Corner{.add = {0, 0, 0, 1}});
    const std::vector<std::uint32_t> triangle{0, 1, 2};
    Fill(GL_ARRAY_BUFFER, point);
    Fill(GL_ELEMENT_ARRAY_BUFFER, triangle);
    glDrawElements(GL_TRIANGLES, 3, GL_UNSIGNED_INT, nullptr);
    program->Drawn();
    Aim(aimed);
    return true;
}
