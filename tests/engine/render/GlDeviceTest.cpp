#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <malloc.h>
#include <unistd.h>

#include "engine/render/DrawRecord.h"
#include "engine/render/gl/GlDevice.h"
#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/Shaders.h"
#include "support/TemporaryFolder.h"

namespace {

MATCHER_P(Looks, wanted, "") {
    *result_listener << fmt::format("({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    const auto near = [](int a, int b) { return std::abs(a - b) <= 2; };
    return near(arg.r, wanted.r) && near(arg.g, wanted.g) && near(arg.b, wanted.b) && near(arg.a, wanted.a);
}

// A call whose shapes each have one colour in all their corners takes that colour for each triangle as it is, which in
// software costs less than interpolating it; a shape whose colour changes across it, or one without texture that
// reads white, keeps its call interpolating.
TEST(GlDevice, ACallWhoseShapesEachHaveOneColourIsDrawnWithoutInterpolatingIt) {
    constexpr PixelSize size{100, 40};
    OffscreenContext context(size);
    context.MakeCurrent();
    GlDevice device;
    device.Aim({.size = size});
    const auto texture = Texture::Create(Picture({4, 4}, Pixel{255, 255, 255, 255}));
    constexpr Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    Batcher shapes;
    const auto add = [&](const Texture* from, float left, float right, Pixel leftColour, Pixel rightColour) {
        const std::array<Batcher::Corner, 4> quad{{{{left, 0}, {0, 0}, leftColour},
                                                   {{right, 0}, {1, 0}, rightColour},
                                                   {{right, 10}, {1, 1}, rightColour},
                                                   {{left, 10}, {0, 1}, leftColour}}};
        shapes.Add(from, quad, false);
    };
    const struct {
        Pixel rightOfFirst;
        bool untextured;
        DrawState::Program program;
        Pixel middleOfFirst;
    } cases[] = {
        {red, false, DrawState::Program::even, red},
        {blue, false, DrawState::Program::sprite1, {115, 0, 140, 255}},  // At 5.5 of 10 pixels across.
        {red, true, DrawState::Program::sprite1, red},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.program));
        device.StartScene();
        device.Clear(Color::black);
        shapes.Begin(size);
        add(texture.get(), 0, 10, red, each.rightOfFirst);
        add(texture.get(), 20, 30, green, green);
        if (each.untextured) add(nullptr, 36, 38, blue, blue);
        device.Draw(shapes);
        const std::vector<DrawState> drawn = device.TakeNewStates();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].program, each.program);
        const Picture picture = device.Read();
        EXPECT_THAT(picture.At(5, 5), Looks(each.middleOfFirst));
        EXPECT_THAT(picture.At(25, 5), Looks(green));
        EXPECT_THAT(picture.At(37, 5), Looks(each.untextured ? blue : Pixel{0, 0, 0, 255}));
    }
}

// The driver clears a part of a target with a program of its own, built in the frame that first clears one, as the
// first frame that mends a held picture does; a clear within a clip is drawn with a program of ours, which a loader can
// build before. It replaces what lay there, translucent or not, and nothing outside the clip.
TEST(GlDevice, AClearWithinAClipTakesAProgramThatALoaderCanBuild) {
    constexpr PixelSize size{40, 20};
    OffscreenContext context(size);
    context.MakeCurrent();
    GlDevice device;
    const auto picture = Texture::CreateTarget(size);
    constexpr Pixel white{255, 255, 255, 255};
    for (const Texture* into : std::array<const Texture*, 2>{nullptr, picture.get()}) {
        SCOPED_TRACE(into ? "into a texture" : "into the window");
        device.Aim({.texture = into, .size = size});
        device.Clear(Color::white);
        device.Clip({{10, 5}, {30, 15}});
        device.Clear({0.2f, 0.4f, 0.6f, 0.5f});
        const std::vector<DrawState> drawn = device.TakeNewStates();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].program, DrawState::Program::colour);
        EXPECT_FALSE(drawn[0].blended);
        EXPECT_EQ(drawn[0].intoTexture, into != nullptr);
        const Picture read = device.Read();
        // The window keeps no alpha.
        EXPECT_THAT(read.At(20, 10), Looks(Pixel{26, 51, 77, into ? std::uint8_t{128} : std::uint8_t{255}}));
        EXPECT_THAT(read.At(5, 10), Looks(white));
        EXPECT_THAT(read.At(20, 2), Looks(white));
    }
}

int FilesIn(const std::string& folder) {
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) count += entry.is_regular_file();
    return count;
}

// A launch of its own, run by the test below, whose driver keeps what it builds in the folder that it is given: it
// draws in two states of one program, each of which the driver builds a variant for or reads one from there, and ends
// once the driver has written all that it built.
TEST(GlDevice, DISABLED_DrawsTwoStatesOfAProgram) {
    OffscreenContext context({8, 8});
    context.MakeCurrent();
    GlDevice device;
    device.Aim({.size = {8, 8}});
    using Kind = DrawState::Kind;
    device.Prepare({.program = DrawState::Program::plain, .textures = {{{Kind::atlas, 6, 6}}}});
    device.Prepare(
        {.program = DrawState::Program::plain, .blended = false, .textures = {{{Kind::mipmappedAtlas, 6, 6}}}});
    glFinish();
    // The driver writes in the background.
    const char* cache = std::getenv("MESA_SHADER_CACHE_DIR");
    ASSERT_TRUE(cache);
    for (int files = -1, settled = 0; settled < 5;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int now = FilesIn(cache);
        settled = now == files ? settled + 1 : 0;
        files = now;
    }
}

// Under the address sanitizer the launch looks for no leaks as it ends: its driver's threads are still writing then,
// and the leak checker's tracer can fall over while it stops them, which fails the launch for nothing that it tests.
// This process's own runs of the same drawing are checked.
void Launch(const std::string& cache) {
    const char* sanitizer = std::getenv("ASAN_OPTIONS");
    const std::string command = fmt::format(
        "env -u GTEST_TOTAL_SHARDS -u GTEST_SHARD_INDEX 'ASAN_OPTIONS={}detect_leaks=0' MESA_SHADER_CACHE_DIR={} "
        "/proc/{}/exe --gtest_also_run_disabled_tests --gtest_filter=GlDevice.DISABLED_DrawsTwoStatesOfAProgram "
        ">/dev/null",
        sanitizer && *sanitizer ? fmt::format("{}:", sanitizer) : "", cache, getpid());
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// The driver keys a program's variants in its cache by the program's code as it holds it, which it changes as it
// builds one: the next launch, whose program has built nothing, would ask for the second state under a key of its own
// and build it again.
TEST(GlDevice, ALaunchReadsEveryVariantThatTheLastOneBuiltFromTheDriversCache) {
    const TemporaryFolder cache;
    Launch(cache.Path());
    const int built = FilesIn(cache.Path());
    EXPECT_GT(built, 0);
    Launch(cache.Path());
    EXPECT_EQ(FilesIn(cache.Path()), built) << "the second launch built a variant again";
}

// The address sanitizer keeps a heap of its own, which this one does not count.
#ifndef __SANITIZE_ADDRESS__

std::size_t HeapInUse() {
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}

constexpr std::size_t mebibyte = 1 << 20;

// Each program holds about a MiB of the driver's, and a call is laid from one texture or none, and mostly of shapes
// that each have one colour: five are wanted. The driver's compiler is shared by every context of the process, and
// comes back with its memory for a shader compiled anew only once none of them holds it.
TEST(GlDevice, HoldsTheProgramsOfItsCallsAndNoShaderCompiler) {
    OffscreenContext context({8, 8});
    context.MakeCurrent();
    const std::size_t before = HeapInUse();
    GlDevice device;
    EXPECT_LT(HeapInUse(), before + 5.5 * mebibyte) << "it built programs that few calls want";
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
