/*
 * Checks the camera rig against screen shapes, the hero's movement, wind, shakes and shockwaves.
 * Tests start a one-cell empty chunk, let frames or seconds pass and then read the rig's fields.
 * Following is judged by the gap between where the hero is and where the rig's offset wants it,
 * which is zero once the camera has settled.
 */
#include "core/events/MsgType.h"
#include "engine/render/PostEffect.h"
#include "run/camera/SimpleCameraController.h"
#include "run/camera/UICameraFollower.h"
#include "support/RunTest.h"

namespace {

class CameraTest : public RunTest {
protected:
    static SimpleCameraController& Rig() { return SimpleCameraController::Instance(); }
    // Positive while the hero is ahead of its place in the view, that is, while the camera lags.
    static float Gap() { return HeroX() + Rig().offset - Rig().Object().LocalPosition().x; }
};

TEST_F(CameraTest, TheViewFitsTheScreensShape) {
    struct Shape {
        Vec2 screen;
        GamePlatform store;
        Vec2 halfView;
        float bulletAdapter;
        bool isInset;
    };
    // Half width is half height times the aspect ratio: 1024 / 768 * 6.5 = 8.667 and 2160 / 1000 *
    // 6 = 12.96. The adapter is that width over 10.667, but the widest shape expects 1.2 instead
    // of the plain ratio 1.215.
    const Shape shapes[] = {
        {{1024, 768}, GamePlatform::iOS, {8.667f, 6.5f}, 0.8125f, false},
        {{1280, 720}, GamePlatform::iOS, {10.667f, 6}, 1, false},
        {{2160, 1000}, GamePlatform::iOS, {12.96f, 6}, 1.2f, true},
        {{2160, 1000}, GamePlatform::GooglePlay, {12.96f, 6}, 1.2f, false},
    };
    for (const Shape& shape : shapes) {
        options.application.windowSize = shape.screen;
        options.store = shape.store;
        Restart();
        RunChunk("map: .");
        EXPECT_NEAR(Rig().screenWidth, shape.halfView.x, 0.001f);
        EXPECT_NEAR(Rig().screenHeight, shape.halfView.y, 0.001f);
        EXPECT_NEAR(Rig().offset, shape.halfView.x * 1.4f / 3.8f, 0.001f);
        EXPECT_NEAR(Rig().bulletAdapter, shape.bulletAdapter, 0.001f);
        EXPECT_EQ(Rig().iPhoneX, shape.isInset);
        // The top limit is 6 and inclusive for each shape, even the first, whose half height is
        // 6.5.
        EXPECT_TRUE(Rig().IsOffScreenTop(6));
        EXPECT_FALSE(Rig().IsOffScreenTop(5.99f));
        EXPECT_TRUE(Rig().IsOffScreenRight(Rig().screenWidth));
        const Vec2 centre = Rig().Object().Position();
        EXPECT_TRUE(Rig().IsOffScreen(centre + Vec2(Rig().screenWidth, 0)));
        EXPECT_FALSE(Rig().IsOffScreen(centre + Vec2(Rig().screenWidth, Rig().screenHeight) * 0.99f));
        // Bullets appear 0.9 inside the edge: with a half width of 10.667, at 9.767 right or left
        // of the centre.
        EXPECT_NEAR(Rig().GetBulletSpawnX(false), centre.x + Rig().screenWidth - 0.9f, 0.001f);
        EXPECT_NEAR(Rig().GetBulletSpawnX(true), centre.x - Rig().screenWidth + 0.9f, 0.001f);
    }
}

TEST_F(CameraTest, AWidenedWindowMovesTheEdgesOfTheLevel) {
    RunChunk("map: .");
    App().SetScreenSize({2100, 900});
    Frames(1);
    // 2100 / 900 * 6 = 14.
    EXPECT_NEAR(Rig().screenWidth, 14, 0.001f);
}

TEST_F(CameraTest, ItWaitsForTheHeroAndThenKeepsItInPlace) {
    RunChunk("map: .");
    const int& moves = Count(MsgType::CameraMove);
    Frames(10);
    EXPECT_EQ(Rig().Object().Position().x, 0);
    // The message goes out each frame, even while the camera stands still.
    EXPECT_EQ(moves, 10);
    Seconds(2);
    EXPECT_NEAR(Gap(), 0, 0.001f);
    EXPECT_NEAR(Rig().delta, TheHero().NormalSpeed() * frameTime, 0.001f);

    // The stage-clear sequence holds the follower still while the camera goes on.
    UICameraFollower& follower = UICameraFollower::Instance();
    EXPECT_FLOAT_EQ(follower.Object().Position().x, Rig().Object().Position().x);
    follower.SetEnabled(false);
    Seconds(0.5f);
    EXPECT_LT(follower.Object().Position().x, Rig().Object().Position().x - 1);
}

TEST_F(CameraTest, ItLagsBehindADashAndCatchesUpWithinASecond) {
    RunChunk("map: .");
    Seconds(2);
    TheHero().Dash();
    Frames(7);
    ASSERT_TRUE(TheHero().IsDashing());
    // Seven frames into the dash the camera has gained 5 units per second squared over six of
    // them, still far below the hero's pace.
    EXPECT_NEAR(Rig().delta, (TheHero().NormalSpeed() + 5 * 6 * frameTime) * frameTime, 0.0001f);

    RunUntil([] { return !TheHero().IsDashing(); });
    const float lead = Gap();
    EXPECT_GT(lead, 2);
    Seconds(1 / 3.0f);
    // The gap closes along a quarter sine lasting one second. A third of a second is 30 degrees,
    // so half the lead is left; 0.7 s more passes the end.
    EXPECT_NEAR(Gap(), lead / 2, 0.15f);  // The sine of 30 degrees.
    Seconds(0.7f);
    EXPECT_NEAR(Gap(), 0, 0.001f);
}

TEST_F(CameraTest, AChainOfDashesInWindLeavesADashsLengthInSight) {
    RunChunk("map: .");
    MsgType::WindStart.Broadcast();
    // The frame runs in the loop's step, so each check comes after the dash request and before the
    // next frame.
    for (int frame = 0; frame < 300; ++frame, Frames()) {
        TheHero().Dash();
        ASSERT_GT(Rig().GetScreenRight() - HeroX(), TheHero().config->dash);
    }
}

TEST_F(CameraTest, ShakesAndShockwavesPlayThroughAPauseAndLeaveNoTrace) {
    RunChunk("map: .");
    Flow().Pause();
    const PostEffect& wave = Rig().Object().Need<PostEffect>();
    Rig().Shockwave({0, 3}, 2, 0.5f);
    Rig().ShakeScreen(1, 0.5f);
    Seconds(0.25f);
    EXPECT_NE(Rig().Object().Position(), Vec2(0, 0));
    EXPECT_NEAR(wave.effect.time, 1, 0.1f);
    // The centre is a fraction of the view: 3 units up in a view 12 high gives 0.5 + 3 / 12 =
    // 0.75.
    EXPECT_EQ(wave.effect.center, Vec2(0.5f, 0.75f));

    // Starts while the first shake has 0.25 s left; 0.3 s later both are over, and the camera must
    // be back at exactly zero.
    Rig().ShakeScreen(1, 0.2f);
    Seconds(0.3f);
    EXPECT_EQ(Rig().Object().Position(), Vec2(0, 0));
    EXPECT_FALSE(wave.IsEnabled());
}

}  // namespace
