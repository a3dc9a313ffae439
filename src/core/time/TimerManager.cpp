/*
 * Adds up frame times while running and broadcasts when the whole second changes.
 */
#include "core/time/TimerManager.h"

#include "core/events/MsgType.h"

AUTHORABLE(TimerManager);

void TimerManager::TimerStart() {
    timer = 0;
    isRunning = true;
}

void TimerManager::OnFrame() {
    if (!isRunning) return;
    const int before = static_cast<int>(timer);
    timer += Time::Delta();
    // Going from 1.98 to 2.01 sends 2.
    if (const int second = static_cast<int>(timer); second != before) MsgType::TimerTick.Broadcast(second);
}
