#include <gtest/gtest.h>

#include "platform/save/SaveStore.h"
#include "platform/time/Clock.h"
#include "platform/time/ClockSource.h"
#include "support/TemporaryFolder.h"

namespace {

constexpr double hour = 3600;

struct ClockTest : testing::Test {
    /// What the clock shows in a launch of its own.
    PackedDate Launch() {
        SaveStore store(folder.File("save"));
        return Clock(device, store).Now();
    }

    TemporaryFolder folder;
    VirtualClockSource device;
};

TEST_F(ClockTest, SettingTheDateGainsNothingWhileTheDeviceStaysUp) {
    const PackedDate start = Launch();
    device.ShiftDate(48 * hour);
    device.Advance(10);
    EXPECT_EQ(SecondsBetween(start, Launch()), 10);
}

TEST_F(ClockTest, TheSavedReadingKeepsItFromRunningBackwardsAfterAReboot) {
    const PackedDate start = Launch();
    device.Reboot();
    device.ShiftDate(hour);
    EXPECT_EQ(SecondsBetween(start, Launch()), hour);

    device.Reboot();
    device.ShiftDate(-48 * hour);
    EXPECT_EQ(SecondsBetween(start, Launch()), hour);
    device.Advance(5);
    EXPECT_EQ(SecondsBetween(start, Launch()), hour + 5);
}

TEST_F(ClockTest, TheNextMidnightIsLocalAndAlwaysAhead) {
    SaveStore store(folder.File("save"));
    Clock clock(device, store);
    device.SetTimeZone(8);
    EXPECT_EQ(SecondsBetween(clock.Now(), clock.NextMidnight()), 4 * hour);
    device.Advance(4 * hour);
    EXPECT_EQ(clock.Format(clock.NextMidnight()), "2026-06-03 00:00:00");
}

}  // namespace
