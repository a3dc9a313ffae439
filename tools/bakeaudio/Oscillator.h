#pragma once

#include <cstdint>
#include <string_view>

#include "Recipe.h"

/// Random numbers that depend on a name alone, so that every bake gives the same bytes.
class Dice {
public:
    explicit Dice(std::string_view seed);
    /// From 0 to 1.
    double Unit();
    /// From -1 to 1.
    double Signed() { return 2 * Unit() - 1; }

private:
    uint32_t state = 1;
};

/// The raw wave of one note.
class Oscillator {
public:
    Oscillator(Wave wave, Dice& dice) : wave(wave), dice(dice) {}
    /// The next sample. Struck waves lose their overtones as `progress` goes from 0 to 1.
    double Next(double hertz, double progress);

private:
    Wave wave;
    Dice& dice;
    double cycles = 0;
    double spark = 0;
};
