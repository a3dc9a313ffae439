#include "run/level/FakeTime.h"
#include "support/GameTest.h"

namespace {

using FakeTimeTest = GameTest;

TEST_F(FakeTimeTest, ItFollowsTheWayCoveredUnlessTheStretchHasNoLength) {
    Frames();
    FakeTimeStretch stretch{.start = 10, .end = 30, .duration = 5};
    EXPECT_FLOAT_EQ(stretch.AdvanceTo(14), 1);
    EXPECT_FLOAT_EQ(stretch.AdvanceTo(30), 4);
    for (const float end : {10.0f, 5.0f}) {
        EXPECT_FLOAT_EQ((FakeTimeStretch{.start = 10, .end = end, .duration = 5}.AdvanceTo(14)), frameTime);
    }
}

}  // namespace
