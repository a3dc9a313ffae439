/*
 * Spawns debris bursts from the pool and counts the instances the fragment manager draws in the
 * next frame, to check the field's limits, pausing, despawning and the cap.
 */
#include "engine/audio/Mixer.h"
#include "engine/pool/Pool.h"
#include "run/effects/FragmentManager.h"
#include "support/RunTest.h"
#include "ui/panels/UIManager.h"

namespace {

class DebrisBurstTest : public RunTest {
protected:
    DebrisBurstTest() { RunChunk("map: ........................................"); }

    static SceneObject& Burst(const char* name, Vec2 at) {
        return Pool::Named("Misc").Spawn(Template::Named(name), at);
    }
    // Runs a frame first, because the shown instances are those of the last frame drawn.
    std::size_t DrawnInNextFrame() {
        Frames();
        return FragmentManager::Instance().Object().Need<InstanceRenderer>().Shown().size();
    }
};

TEST_F(DebrisBurstTest, OnlyCrateFragmentsInTheFieldAreDrawnAndNoneInAPause) {
    Burst("SlimeBurst", {0, 0});
    // Six units above or below the centre is out of the field: nothing is drawn, yet both crates
    // are heard.
    Burst("CrateBurst", {0, -6});
    Burst("CrateBurst", {0, 6});
    EXPECT_EQ(DrawnInNextFrame(), 0u);
    EXPECT_EQ(App().Use<Mixer>().TimesStarted("breakblock"), 2);

    const SceneObject& burst = Burst("CrateBurst", {0, 0});
    EXPECT_EQ(DrawnInNextFrame(), 8u);
    UIManager::Instance().isPaused = true;
    EXPECT_EQ(DrawnInNextFrame(), 0u);
    UIManager::Instance().isPaused = false;
    Seconds(2);
    EXPECT_FALSE(IsSpawned(burst));
    EXPECT_EQ(DrawnInNextFrame(), 0u);
}

TEST_F(DebrisBurstTest, FragmentsBeyondTheCapAreLeftOut) {
    // 40 bursts of 8 fragments make 320, so 64 are left out.
    for (int i = 0; i < 40; ++i) Burst("CrateBurst", {0, 0});
    EXPECT_EQ(DrawnInNextFrame(), 256u);
}

}  // namespace
