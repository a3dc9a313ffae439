/*
 * Waits once, from start, for a fixed or randomly drawn delay, then enables the target animator.
 */
#include "ui/motion/AutoEnabler.h"

#include "engine/animation/Animator.h"

AUTHORABLE(AutoEnabler);

void AutoEnabler::Describe(Type<AutoEnabler>& type) {
    type.Required("target", &AutoEnabler::target).Field("delay", &AutoEnabler::delay);
    type.Field("randDelayMin", &AutoEnabler::randDelayMin).Field("randDelayMax", &AutoEnabler::randDelayMax);
}

void AutoEnabler::OnStart() {
    After(delay == 0 ? Chance().Range(randDelayMin, randDelayMax) : delay, &AutoEnabler::Do);
}

void AutoEnabler::Do() {
    // If the object is inactive when the delay ends, the animator is left as it was and nothing
    // here tries again.
    if (Object().IsActive()) target->SetEnabled(true);
}
