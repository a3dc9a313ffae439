/*
 * Runs the timer through play, a pause, a stop and a new start. Only the 2.1 and the last 1.1
 * seconds tick, and the new start counts from 1 again.
 */
#include "core/events/MsgType.h"
#include "core/time/TimerManager.h"
#include "support/GameTest.h"

using testing::ElementsAre;

namespace {

using TimersTest = GameTest;

TEST_F(TimersTest, TheRunTimerTicksOnWholeSecondsOfGameTime) {
    TimerManager& timer = TimerManager::Instance();
    std::vector<int> ticks;
    timer.Listen(MsgType::TimerTick, [&](int second) { ticks.push_back(second); });
    timer.TimerStart();
    Seconds(2.1f);
    Time::SetScale(0);
    Seconds(2);
    Time::SetScale(1);
    timer.TimerStop();
    Seconds(2);
    timer.TimerStart();
    Seconds(1.1f);
    EXPECT_THAT(ticks, ElementsAre(1, 2, 1));
}

}  // namespace
