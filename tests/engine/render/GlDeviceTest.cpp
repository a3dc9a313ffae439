#include <gtest/gtest.h>
#include <malloc.h>

#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Shaders.h"

namespace {

// The address sanitizer keeps a heap of its own, which this one does not count.
#ifndef __SANITIZE_ADDRESS__

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

constexpr std::size_t mebibyte = 1 << 20;

// Each program holds about a MiB of the driver's, and a call is laid from one texture or none: five are wanted. The
// driver's compiler is shared by every context of the process, and comes back with its memory for a shader compiled
// anew only once none of them holds it.
TEST(GlDevice, HoldsTheProgramsOfItsCallsAndNoShaderCompiler) {
    OffscreenContext context({8, 8});
    context.MakeCurrent();
    const std::size_t before = HeapInUse();
    GlDevice device;
    EXPECT_LT(HeapInUse(), before + 6 * mebibyte) << "it built the programs for calls from several textures";
    // The program for a call from two textures is built only now.
    device.Prepare({.program = DrawState::Program::sprite2,
                    .textures = {{{DrawState::Kind::atlas, 6, 6}, {DrawState::Kind::atlas, 6, 6}}}});
    const std::size_t drawn = HeapInUse();
    const GlProgram probe(Shaders::spriteVertex, Shaders::colourFragment);
    EXPECT_GT(HeapInUse(), drawn + 4 * mebibyte) << "the compiler was still held";
    glReleaseShaderCompiler();
}

#endif

}  // namespace
