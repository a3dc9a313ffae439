/*
 * Pushes raw key and pointer events between frames and checks the buttons, touches and pointer
 * events that the next frame reports.
 */
#include "engine/scene/Probe.h"

namespace {

using InputTest = ProbeTest;

TEST_F(InputTest, APressInsideOneFrameIsNotLost) {
    TheInput().BindButton("Jump", "J");
    TheInput().Push(KeyEvent{"J", true});
    TheInput().Push(KeyEvent{"J", false});
    Frames();
    // Both edges show in the same frame, though the key is already up again.
    EXPECT_TRUE(TheInput().ButtonWentDown("Jump") && TheInput().ButtonWentUp("Jump"));
    Frames();
    EXPECT_FALSE(TheInput().ButtonWentDown("Jump"));
}

TEST_F(InputTest, AKeyIsAFingerAndTheBackgroundLiftsThemAll) {
    TheInput().BindTouch("Z", NewProbe("Pad"), [] { return Vec2(5, 6); });
    TheInput().Push(KeyEvent{"Z"});
    Press({1, 2});
    ASSERT_EQ(TheInput().Touches().size(), 2u);
    EXPECT_EQ(TheInput().Touches().begin()->second, Vec2(5, 6));

    App().SetInBackground(true);
    Frames();
    EXPECT_EQ(std::ranges::count(TheInput().PointerEvents(), PointerEvent::Kind::Up, &PointerEvent::kind), 2);
    // The background already lifted this finger, so its real release must report nothing more.
    Release({1, 2});
    EXPECT_TRUE(TheInput().PointerEvents().empty());
}

}  // namespace
