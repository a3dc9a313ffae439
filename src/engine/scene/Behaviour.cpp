/*
 * Passes a behaviour's delayed calls, routines and hook visits on to the application's services.
 */
#include "engine/scene/Behaviour.h"

#include "engine/scene/Behaviours.h"
#include "engine/time/Routine.h"

void Behaviour::Invoke(std::string_view operation, float seconds) {
    // The name is copied into the lambda, as the view may no longer be valid when the delay ends.
    After(seconds, [this, name = std::string(operation)] { Object().Call(name); }).Tag(operation);
}

void Behaviour::CancelInvoke(std::string_view operation) {
    App().Use<DelayedCalls>().Kill(Object(), operation);
}

void Behaviour::StartRoutine(Routine routine) {
    App().Use<Routines>().Start(*this, std::move(routine));
}

void Behaviour::StopRoutines() {
    App().Use<Routines>().Stop(*this);
}

void Behaviour::Skip(Hook hook) {
    // The flag keeps a later `Add` from listing the behaviour for this hook again.
    skips[static_cast<int>(hook)] = true;
    App().Use<Behaviours>().hooked[static_cast<int>(hook)].Remove(*this);
}

void Behaviour::SetRunning(bool value) {
    Behaviours& all = App().Use<Behaviours>();
    value ? all.Add(*this) : all.Remove(*this);
}
