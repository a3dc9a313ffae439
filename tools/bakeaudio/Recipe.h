#pragma once

#include <string>
#include <vector>

/// Frequencies spread evenly over a note, which glides from each to the next. Empty means "not used".
struct Sweep {
    std::vector<double> hertz;

    explicit operator bool() const { return !hertz.empty(); }
    /// The frequency at `progress`, from 0 to 1.
    double At(double progress) const;
};

/// A periodic change of pitch or volume.
struct Wobble {
    double rate = 0;
    double depth = 0;
};

enum class Wave { Sine, Triangle, Square, Saw, Noise, Crackle, Chime, Wood, Metal, Pluck };

/// One line of a recipe: a note, or a run of notes, of one timbre. The README beside the recipes explains the fields.
struct Layer {
    Wave wave = Wave::Sine;
    double at = 0;
    double length = 0;  ///< 0 sustains the layer all through a loop.
    double gain = 0;
    double attack = 0.002;
    double hold = 0;
    double fade = 3;
    std::vector<Sweep> notes;
    int times = 1;
    double step = 0;
    double falloff = 0;
    double scatter = 0;
    double detune = 0;
    Wobble vibrato, tremolo;
    double drive = 0;
    Sweep low, high, band;
    double resonance = 0.8;
    Sweep throat, mouth;  ///< The two formants of the vowels.
};

/// How one sound is made.
struct Recipe {
    std::string id;
    double level = 0;
    double loop = 0;
    double echo = 0;
    double room = 0;
    std::vector<Layer> layers;
};

/// Reads the recipes of a file. Throws, naming file and line, at anything it does not understand.
std::vector<Recipe> ReadRecipes(const std::string& path);
