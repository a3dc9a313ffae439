/*
 * Checks game time against real time, and that a run can be repeated. Tests set the time scale,
 * let simulated seconds pass and then read counters, the diary or a position.
 */
#include "engine/scene/Probe.h"
#include "engine/time/Routine.h"

namespace {

using TimeTest = ProbeTest;

TEST_F(TimeTest, FixedStepsCoverTheGameTimeWhateverStepIsAskedFor) {
    struct Case {
        float scale, step;
        int steps;
    };
    // A step of 1/300 gives 5 steps in each of the 60 frames. A step of 0 gives 16 a frame, 960 in
    // all, and their lengths still add up to one second.
    for (const Case each : {Case{1, 1.0f / 300, 300}, Case{0, 1.0f / 300, 0}, Case{0, 0, 0}, Case{1, 0, 60 * 16}}) {
        Restart();
        // Time stands while the probe is made, so the frame run by NewProbe leaves no game time
        // over for the count.
        Time::SetScale(0);
        Probe& probe = NewProbe("Counter");
        int steps = 0, frames = 0;
        float stepped = 0;
        probe.on["Fixed"] = [&] { ++steps, stepped += Time::Delta(); };
        probe.on["Frame"] = [&] { ++frames; };
        Time::SetScale(each.scale);
        Time::SetFixedStep(each.step);
        Seconds(1);
        EXPECT_EQ(frames, 60);
        EXPECT_EQ(steps, each.steps);
        EXPECT_NEAR(stepped, each.scale, 1e-3);
    }
}

Routine Count(Probe& probe) {
    Diary::Note("begun");
    co_await Wait::RealSeconds(0.5f);
    Diary::Note("real");
    co_await Wait::Seconds(0.5f);
    Diary::Note("game");
    // Stopping takes hold at the next wait: the body runs on to its `co_await` and is not resumed,
    // so "stopped" is never noted.
    probe.StopRoutines();
    co_await Wait::NextFrame();
    Diary::Note("stopped");
}

TEST_F(TimeTest, RoutinesAndCallsByNameWaitInTheirOwnTime) {
    Probe& probe = NewProbe("Box");
    Time::SetScale(0);
    probe.StartRoutine(Count(probe));
    probe.Invoke("Ping", 0.1f);
    // Takes back the call due at 0.1, so one Ping comes, at 0.2 of game time and before the
    // routine's 0.5.
    probe.CancelInvoke("Ping");
    probe.Invoke("Ping", 0.2f);
    Seconds(2);
    EXPECT_EQ(Diary::Take(), "begun real");
    Time::SetScale(1);
    Seconds(2);
    EXPECT_EQ(Diary::Take(), "Box.Ping game");
}

TEST_F(TimeTest, TheSameSeedAndTouchesGiveTheSameState) {
    const auto play = [this](std::uint64_t seed) {
        Restart(seed);
        Probe& box = NewProbe("Box");
        box.on["Frame"] = [&] {
            // The moves are relative, so each tap's random draws add to the final position, and
            // one differing draw would show.
            if (TheInput().AnyPointerWentDown())
                Move(box, Direction(Chance().Range(0.0f, 360.0f)), Chance().Value()).Relative();
        };
        for (int tap = 0; tap < 20; ++tap) {
            Press({10, 10});
            Release({10, 10});
        }
        return box.Object().Position();
    };
    EXPECT_EQ(play(7), play(7));
    EXPECT_NE(play(7), play(8));
}

}  // namespace
