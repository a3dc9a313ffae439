/*
 * Refills stamina without a timer: a read credits the whole periods passed since the stored time,
 * and spending starts that clock if it is at rest.
 */
#include <algorithm>

#include "core/rules/Dates.h"
#include "core/rules/Tuning.h"
#include "core/state/RuntimeData.h"

int RuntimeData::RefillStamina() {
    if (staminatime == 0) return savedStaminaUsed;
    const int period = MyDebug::Hardcode("staminacd");
    // With a period of 300, 700 seconds passed and 5 points spent, 2 are earned, 3 stay spent and
    // the clock moves on by 600, keeping 100 seconds. A period below 1 earns nothing and avoids
    // dividing by zero.
    const int earned = period >= 1 ? MyDebug::GetPassedSecondSince(staminatime) / period : 0;
    const int refilled = std::min(earned, savedStaminaUsed.Get());
    if (refilled > 0) {
        const SaveTransaction transaction;
        savedStaminaUsed -= refilled;
        // Only whole points move the clock, so the time towards the next one is not lost.
        staminatime = AddSeconds(staminatime, static_cast<double>(period) * refilled);
    }
    if (savedStaminaUsed <= 0) staminatime = 0;
    return savedStaminaUsed;
}

void RuntimeData::SetStaminaUsed(int used) {
    const SaveTransaction transaction;
    savedStaminaUsed = used;
    if (used >= 1 && staminatime == 0) staminatime = MyDebug::Now();
}
