/*
 * Lays single tiles in the hero's way and checks what the contact does: whether a crash or bubble
 * message goes out and whether the hero steps up, bounces or hangs. The cases start a game through
 * RunAt, bring the hero into position, lay a tile relative to where it is now, and let frames
 * pass. Message counters are taken as references before the contact, so they go on counting while
 * the frames run.
 */
#include "HeroTest.h"

class HeroContactsTest : public HeroTest {
protected:
    /// A crate whose near face is `gap` ahead of the hero's front.
    static SceneObject& CrateAt(float gap, float height = 0.5f) { return Put("Crate", 0.4f + gap + 0.5f, height); }
};

TEST_F(HeroContactsTest, ADashReachesBeyondItsFrameButTheStopWindowOnlyAsFarAsItsFrame) {
    RunAt(60);
    const int& crashes = Count(MsgType::Crash);
    Hero().Dash();
    Frames();
    // The crate's centre lies 0.4 + 1.2 + 0.5 = 2.1 ahead of the hero's centre. The second crate
    // below is nearer, at 1.9, and still must not crash in the stop window.
    CrateAt(1.2f);
    Frames();
    EXPECT_EQ(crashes, 1);

    FinishDash();
    ASSERT_TRUE(Hero().IsDashStopping());
    CrateAt(1);
    Frames();
    EXPECT_EQ(crashes, 1);
}

TEST_F(HeroContactsTest, ACrashingHeroStepsOntoACrateThatItsFeetGrazeUnlessItIsPowered) {
    for (bool powered : {false, true}) {
        RunAt(60);
        const int& crashes = Count(MsgType::Crash);
        if (powered) {
            Hero().GetPowerup(3);
            Seconds(1.5f);
        } else {
            Hero().Dash();
        }
        // A centre 0.45 below the ground leaves just 0.05 of the crate's top above it, low enough
        // for the feet to graze.
        CrateAt(1.5f, -0.45f);
        Seconds(0.2f);
        EXPECT_EQ(crashes, powered ? 1 : 0) << powered;
    }
}

TEST_F(HeroContactsTest, RunningIntoABubbleHoldsTheHeroButNotEarlyInABounce) {
    for (bool bounced : {false, true}) {
        RunAt(60);
        const int& pushes = Count(MsgType::HitBubble);
        if (bounced) {
            LiftTo(2.3f);
            Put("BumpTile", 1, 1);
            RunUntil([] { return Hero().SpeedY() > 5; }, 1);
        }
        // The height is taken from the feet because a hero in mid-bounce is off the ground, and
        // the bubble has to be beside it in both cases.
        Put("BumpTile", 0.45f + 0.3f + 0.9f, Feet() - ground + 0.9f);
        Seconds(0.1f);
        EXPECT_EQ(pushes, bounced ? 0 : 1) << bounced;
    }
}

TEST_F(HeroContactsTest, AHeroBouncesOffABubbleThatItsMiddleMissesByATenthAtMost) {
    for (auto [outside, bounces] : {std::pair(0.05f, true), {0.2f, false}}) {
        RunAt(60);
        const int& bounced = Count(MsgType::LandOnBubble);
        // With no speed forward the hero falls straight down, so `outside` alone decides how far
        // its middle misses the bubble.
        Hero().SetNormalSpeed(0);
        LiftTo(2.4f);
        Put("BumpTile", outside + 0.9f, 1);
        Frames();
        RunUntil([] { return Hero().IsGrounded(); }, 2);
        EXPECT_EQ(bounced, bounces ? 1 : 0) << outside;
    }
}

TEST_F(HeroContactsTest, ARunnerClimbsAKneeHighCrateWithAStrideForward) {
    RunAt(60);
    const float start = HeroX(), speed = Hero().ModifiedSpeed();
    CrateAt(1);
    int frames = 0;
    // The cap of 30 frames, half a second at this rate, ends the loop if the hero never climbs.
    for (; Feet() - ground < 0.9f && frames < 30; ++frames) Frames();
    EXPECT_NEAR(Feet() - ground, 1, 0.05f);
    // Less what the hero ran into the crate before it was stopped.
    EXPECT_GT(HeroX() - start - speed * frames * frameTime, 0.1f);
}

TEST_F(HeroContactsTest, KnockedOffARobotTheHeroHangsUnlessItStruckUpward) {
    for (bool isUp : {false, true}) {
        RunAt(60);
        LiftTo(3);
        Hero().BacklashEnemyBump(isUp);
        Seconds(0.2f);
        EXPECT_EQ(Feet() - ground < 2.9f, isUp) << isUp;
    }
}
