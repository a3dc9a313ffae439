/*
 * Has a builder make draw states in the background, on a context that an offscreen screen gives it
 * as a sibling, and checks what it reports during and after the work. As the work goes on beside
 * the test, results are looked at after waiting for it by polling.
 */
#include <algorithm>
#include <chrono>
#include <thread>

#include <EGL/egl.h>
#include <gtest/gtest.h>

#include "engine/render/gl/OffscreenContext.h"
#include "engine/render/gl/ProgramBuilder.h"

namespace {

using namespace std::chrono_literals;

const std::vector<DrawState> states{
    {.program = DrawState::Program::plain, .textures = {{{DrawState::Kind::atlas, 6, 6}}}},
    {.program = DrawState::Program::sprite2,
     .mipmapped = true,
     .textures = {{{DrawState::Kind::mipmappedAtlas, 4, 6}, {DrawState::Kind::coverage, 4, 4}}}},
    {.program = DrawState::Program::shockwave,
     .blended = false,
     .intoTexture = true,
     .textures = {{{DrawState::Kind::colour, 6, 6}}}},
};

// Asks again every 5 ms, so a quick builder costs little time; false comes only after 60 seconds
// in vain.
bool Eventually(const std::function<bool()>& holds) {
    for (auto end = std::chrono::steady_clock::now() + 60s; std::chrono::steady_clock::now() < end;) {
        if (holds()) return true;
        std::this_thread::sleep_for(5ms);
    }
    return false;
}

TEST(ProgramBuilder, BuildsEachStateOnItsOwnThreadAndThenRests) {
    OffscreenContext screen({64, 36});
    ProgramBuilder builder(screen.Sibling(), states);
    EXPECT_TRUE(builder.IsBuilding(states.back())) << "nothing is built at once";
    ASSERT_TRUE(Eventually([&] { return !builder.IsWorking(); }));
    EXPECT_EQ(builder.Built(), std::ssize(states));
    // A state may still count as being built after IsWorking turns false, so this needs a wait of
    // its own.
    EXPECT_TRUE(Eventually([&] { return !builder.IsBuilding(states.back()); })) << "once the driver has kept it";
}

// A scene that loads wants first what it draws first.
TEST(ProgramBuilder, BuildsWhatIsHurriedInTheOrderGiven) {
    OffscreenContext screen({64, 36});
    ProgramBuilder builder(screen.Sibling(), states);
    // The reverse of their order in the list, so building straight through the list would fail the
    // check below.
    builder.Hurry(std::vector{states[2], states[1]});
    ASSERT_TRUE(Eventually([&] { return !builder.IsWorking(); }));
    const std::vector<DrawState> order = builder.BuiltInOrder();
    ASSERT_EQ(order.size(), states.size());
    EXPECT_LT(std::ranges::find(order, states[2]), std::ranges::find(order, states[1]));
}

// As when the game is closed during its start.
TEST(ProgramBuilder, StopsInTheMiddleAndLeavesTheWindowsContextAsItWas) {
    OffscreenContext screen({64, 36});
    screen.MakeCurrent();
    {
        const ProgramBuilder builder(screen.Sibling(), states);
        EXPECT_TRUE(builder.IsWorking());
    }
    // EGL keeps a current context for each thread, so this asks about the test's own thread.
    EXPECT_EQ(eglGetCurrentContext() != EGL_NO_CONTEXT, true);
}

TEST(ProgramBuilder, AContextWithoutAScreenHasNoSibling) {
    OffscreenContext textures;
    EXPECT_EQ(textures.Sibling(), nullptr);
}

}  // namespace
