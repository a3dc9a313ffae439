#pragma once

#include "Recipe.h"
#include "Signal.h"

enum class Pass { Low, Band, High };

/// Runs the signal through a two-pole filter whose frequency follows `cutoff`. An empty sweep changes nothing.
void Filter(Signal& signal, Pass pass, const Sweep& cutoff, double resonance);

/// Adds repeats that die away, `delay` seconds apart.
void AddEcho(Signal& signal, double delay);

/// Adds the reverberation of a barn; an `amount` of 1 is about as loud as the sound itself.
void AddRoom(Signal& signal, double amount);
