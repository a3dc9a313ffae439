/*
 * Plays a small scene in which physics, pooling, movement, sound and rendering have to work
 * together. A runner enters the fountain's trigger, which rings and throws pooled coins that
 * despawn when their flight ends. The test first looks at the coins in the air and in a
 * screenshot, then sends the runner in again to see that the pool reuses them.
 */
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/pool/Pool.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr int coinCount = 5;

/// Rings and throws up a fan of coins when something enters.
class YardFountain : public Behaviour {
public:
    static void Describe(Type<YardFountain>& type) {
        type.Required("coin", &YardFountain::coin).Required("sound", &YardFountain::sound);
    }

private:
    void OnTriggerEnter(Collider&) override {
        sound->Play();
        for (int i = 0; i < coinCount; ++i) {
            // The angles are 50, 70, 90, 110 and 130, an even fan about 90. Each coin travels 3
            // units from the fountain in 0.6 seconds and then goes back by Despawn.
            SceneObject& thrown = Pool::Named("Coins").Spawn(coin, Object().Position());
            Move(thrown, Direction(50 + 20 * i) * 3.f, 0.6f).Relative().OnComplete([&thrown] { Despawn(thrown); });
        }
    }

    Template coin;
    Ref<AudioSource> sound;
};
AUTHORABLE(YardFountain);

using YardTest = EngineTest;

TEST_F(YardTest, TheEnginesPartsPlayTogether) {
    LoadScene("yard");
    const Pool& coins = Pool::Named("Coins");
    Seconds(1.7f);
    EXPECT_NEAR(Find("Runner").Position().x, 2.1f, 0.1f);
    EXPECT_NEAR(Find("Runner").Position().y, 0.5f, 0.03f);
    EXPECT_EQ(App().Use<Mixer>().TimesStarted("pickup"), 1);
    ASSERT_EQ(std::ssize(coins.Spawned()), coinCount);

    const Picture shot = TheGraphics().CaptureScreen();
    const TemporaryFolder folder;  // Other runs of this test may be writing theirs at the same time.
    EXPECT_TRUE(shot.SavePng(folder.File("yard.png")));
    // All that is visible has to fit into a single draw call, so anything that breaks the batch
    // fails here.
    EXPECT_EQ(TheGraphics().DrawCalls(), 1);
    for (const SceneObject* coin : coins.Spawned()) {
        const Vec2 point = Camera::Main().WorldToScreen(coin->Position());
        // Screen points count upwards from the bottom and picture rows downwards from the top,
        // hence the flip.
        const Pixel gold = shot.At(RoundToInt(point.x), shot.size.height - RoundToInt(point.y));
        EXPECT_GT(coin->Position().y, 2);
        EXPECT_GT(gold.r, gold.b);
    }

    // Putting the runner back makes it enter the trigger a second time. The check comes 0.3
    // seconds later, while the new coins are still in their 0.6-second flight.
    Find("Runner").SetX(0);
    Seconds(0.3f);
    EXPECT_EQ(App().Use<Mixer>().TimesStarted("pickup"), 2);
    EXPECT_EQ(std::ssize(coins.Spawned()), coinCount);
    // The pool is no larger than the number in use, so the second fan consists of the first five
    // coins.
    EXPECT_EQ(coins.Size(), coins.Spawned().size());
}

}  // namespace
