/*
 * Checks that the game's clock follows the time that really passes on the device, whatever happens
 * to its date or boot clock. A virtual device stands in for the real one and is changed by hand.
 * Launches share that device and one save file, and what a clock must remember from one launch to
 * the next goes through the file.
 */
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
        // The clock and the store are gone when this returns, so the next launch has just the file
        // and the device to go by.
        return Clock(device, store).Now();
    }

    TemporaryFolder folder;
    VirtualClockSource device;
};

TEST_F(ClockTest, SettingTheDateGainsNothingWhileTheDeviceStaysUp) {
    const PackedDate start = Launch();
    // The date jumps by 48 hours but the device is up for only 10 seconds more, and those 10
    // seconds are all that may count.
    device.ShiftDate(48 * hour);
    device.Advance(10);
    EXPECT_EQ(SecondsBetween(start, Launch()), 10);
}

TEST_F(ClockTest, TheSavedReadingKeepsItFromRunningBackwardsAfterAReboot) {
    const PackedDate start = Launch();
    device.Reboot();
    device.ShiftDate(hour);
    EXPECT_EQ(SecondsBetween(start, Launch()), hour);

    // The date is now 47 hours before the start, yet the clock holds at the saved reading, one
    // hour after it, and goes on from there.
    device.Reboot();
    device.ShiftDate(-48 * hour);
    EXPECT_EQ(SecondsBetween(start, Launch()), hour);
    device.Advance(5);
    EXPECT_EQ(SecondsBetween(start, Launch()), hour + 5);
}

TEST_F(ClockTest, ALeapOfTheBootClockEitherWayIsNotFollowed) {
    constexpr double decades = 57 * 365 * 24 * hour;
    SaveStore store(folder.File("save"));
    PackedDate start = 0;
    {
        Clock clock(device, store);
        start = clock.Now();
        device.LeapBootClock(decades);
        EXPECT_EQ(SecondsBetween(start, clock.Now()), 0);
        device.Advance(5);
        EXPECT_EQ(SecondsBetween(start, clock.Now()), 5);
        device.LeapBootClock(-hour);
        EXPECT_EQ(SecondsBetween(start, clock.Now()), 5);
        device.Advance(5);
        EXPECT_EQ(SecondsBetween(start, clock.Now()), 10);
    }
    // This leap happens while no clock is running, so the new clock can notice it only from what
    // was saved.
    device.LeapBootClock(-2 * hour);
    EXPECT_EQ(SecondsBetween(start, Clock(device, store).Now()), 10);
    device.Advance(5);
    EXPECT_EQ(SecondsBetween(start, Clock(device, store).Now()), 15);
}

TEST_F(ClockTest, TheReadingRidesAlongWithTheNextWrite) {
    SaveStore store(folder.File("save"));
    Clock clock(device, store);
    // Opens the file anew each time, so it sees what has been written and not what `store` holds
    // in memory.
    const auto savedReading = [this] { return SaveStore(folder.File("save")).Load("clock"); };
    store.Save("coin", "1");
    const auto first = savedReading();
    device.Advance(60);
    // Reading the clock must not write by itself: after 60 more seconds the reading in the store
    // is still the first.
    for (int frame = 0; frame < 3; ++frame) clock.Now();
    EXPECT_EQ(store.Load("clock"), first);

    // A date that is saved is never ahead of the saved reading, even if the game is killed next.
    store.Save("gifttime", std::to_string(clock.Now()));
    device.Reboot();
    device.ShiftDate(-hour);
    SaveStore afterKill(folder.File("save"));
    EXPECT_EQ(SecondsBetween(std::stoll(*afterKill.Load("gifttime")), Clock(device, afterKill).Now()), 0);
}

TEST_F(ClockTest, TheNextMidnightIsLocalAndAlwaysAhead) {
    SaveStore store(folder.File("save"));
    Clock clock(device, store);
    device.SetTimeZone(8);
    EXPECT_EQ(SecondsBetween(clock.Now(), clock.NextMidnight()), 4 * hour);
    // Four hours before midnight it is 20:00 local time. This step lands exactly on midnight, and
    // the next one must then be a whole day ahead, not the present moment.
    device.Advance(4 * hour);
    EXPECT_EQ(clock.Format(clock.NextMidnight()), "2026-06-03 00:00:00");
}

}  // namespace
