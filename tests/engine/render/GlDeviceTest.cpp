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

// The driver's compiler is shared by every context of the process, and comes back with its memory for a shader
// compiled anew only once none of them holds it.
TEST(GlDevice, HoldsNoShaderCompilerOnceItsProgramsAreBuilt) {
    OffscreenContext context({8, 8});
    context.MakeCurrent();
    const GlDevice device;
    const std::size_t before = HeapInUse();
    const GlProgram probe(Shaders::spriteVertex, Shaders::colourFragment);
    const std::size_t compiled = HeapInUse();
    glReleaseShaderCompiler();
    EXPECT_GT(compiled, before + 4 * mebibyte) << "the compiler was still held";
}

#endif

}  // namespace
