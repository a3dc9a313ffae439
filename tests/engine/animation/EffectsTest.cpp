/*
 * Runs particle systems and a sprite trail made from inline content for set spans of time, then
 * counts the particles or ghosts left alive. The counts follow from rate, lifetime and elapsed
 * time, so the spans must change along with those settings.
 */
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SpriteTrail.h"
#include "support/EngineTest.h"

namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ABurstComesAtEachActivationAndLeavesTheGamesChanceAlone) {
    // A copy of the generator: had the burst drawn from the game's own, the two would give
    // different values at the end.
    Random before = Chance();
    SceneObject& puff = Make("{name: Puff, with: {ParticleSystem: {sprites: [dot], burst: 8, life: [0.2, 0.4]}}}");
    const ParticleSystem& system = puff.Need<ParticleSystem>();
    for (int life = 0; life < 2; ++life) {
        Frames();
        EXPECT_EQ(system.ParticleCount(), 8);
        Seconds(1.1f);
        EXPECT_EQ(system.ParticleCount(), 0);
        EXPECT_FALSE(system.IsPlaying());
        puff.SetActive(false);
        puff.SetActive(true);
    }
    EXPECT_EQ(Chance().Value(), before.Value());
}

TEST_F(EffectsTest, AStreamIsPlayedStoppedAndDrivenThroughItsParent) {
    SceneObject& jet = Make(R"({name: Jet, with: {ParticleSystem: {sprites: [dot], playOnAwake: false}}, children: [
        {name: Smoke, with: {ParticleSystem: {sprites: [dot], playOnAwake: false, loop: true, rate: 20, life: 2}}}]})");
    ParticleSystem& parent = jet.Need<ParticleSystem>();
    const ParticleSystem& smoke = Find("Smoke").Need<ParticleSystem>();
    parent.Play();
    // At 20 a second, 1.52 seconds emit 30. The oldest is under 2 seconds old when counted, so
    // none has died.
    Seconds(1.52f);
    parent.Stop();
    Seconds(0.3f);
    EXPECT_EQ(smoke.ParticleCount(), 30);

    parent.Clear();
    parent.Play();
    parent.Simulate(0.5f);
    Seconds(1);
    // Half a second simulated gives 0.5 x 20 = 10, and the second after it adds none.
    EXPECT_EQ(smoke.ParticleCount(), 10);
}

TEST_F(EffectsTest, ATrailIsAsLongAtAnyFrameRateAndFadesWhenStopped) {
    SceneObject& star = Make("{name: Star, with: {SpriteRenderer: {sprite: dot}, SpriteTrail: {}}}");
    SpriteTrail& trail = star.Need<SpriteTrail>();
    for (const float rate : {20.0f, 144.0f}) {
        frameTime = 1 / rate;
        trail.Play();
        // One second of frames at either rate, so the star covers 30 units both times.
        for (int frame = 0; frame < rate; ++frame) {
            star.Translate({30 * frameTime, 0});
            Frames();
        }
        trail.Stop();
        EXPECT_EQ(trail.GhostCount(), trail.preset.count + 1);
        Seconds(0.5f);
        EXPECT_EQ(trail.GhostCount(), 0);
    }
}

}  // namespace
