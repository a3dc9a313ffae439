/*
 * Renders a recipe into samples. Each note is oscillated, filtered, measured, shaped and mixed in,
 * and then echo, room, a rumble filter, looping and levelling work on the whole mix. One Dice,
 * made from the recipe's id, serves all layers in turn, so the order of the draws is part of how a
 * sound comes out.
 */
#include "Synthesiser.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Effects.h"
#include "Oscillator.h"

namespace {

/// Sounds are levelled by their loudest tenth of a second, which is about what the ear does with short ones.
constexpr size_t loudnessWindow = ToSamples(0.1);
constexpr double commonDecibels = -15;
constexpr double rumbleHertz = 45;
constexpr double formantResonance = 5;
constexpr double loopCrossfade = 0.25;

Signal Oscillate(const Layer& layer, const Sweep& pitch, double seconds, Dice& dice) {
    Signal note(ToSamples(seconds));
    Oscillator oscillator(layer.wave, dice);
    // Drawn once per note, so the whole note is off by the same amount. Detune and vibrato depth
    // are in semitones, as the division by 12 shows.
    const double detune = layer.detune * dice.Signed();
    for (size_t i = 0; i < note.size(); ++i) {
        const double progress = static_cast<double>(i) / note.size();
        const double vibrato = layer.vibrato.depth * std::sin(tau * layer.vibrato.rate * progress * seconds);
        const double sample = oscillator.Next(pitch.At(progress) * std::exp2((detune + vibrato) / 12), progress);
        note[i] = layer.drive > 0 ? std::tanh(sample * layer.drive) : sample;
    }
    return note;
}

void Colour(Signal& note, const Layer& layer) {
    if (layer.throat) {
        // Filter works in place, so the copy must be taken before the first formant is filtered.
        Signal upper = note;
        Filter(note, Pass::Band, layer.throat, formantResonance);
        Filter(upper, Pass::Band, layer.mouth, formantResonance);
        MixInto(note, upper, 0, -1);  // In antiphase, or the two would cancel between the formants.
    }
    Filter(note, Pass::Low, layer.low, layer.resonance);
    Filter(note, Pass::Band, layer.band, layer.resonance);
    Filter(note, Pass::High, layer.high, layer.resonance);
}

double Envelope(const Layer& layer, double time, double seconds) {
    // The fade is a quarter of a sine: halfway through the crossfade both ends stand at 0.71, and
    // their squares add up to 1.
    if (layer.length <= 0) {
        // A sustained layer's end overlaps its beginning, and the two keep a constant power.
        return std::sin(tau / 4 * std::min({time, seconds - time, loopCrossfade}) / loopCrossfade);
    }
    // With an attack of 0 this is never true, so nothing is divided by zero.
    if (time < layer.attack) return time / layer.attack;
    const double fadeStart = layer.attack + layer.hold;
    // A fade of 3 leaves an eighth of the amplitude halfway through.
    return time <= fadeStart ? 1 : std::pow((seconds - time) / (seconds - fadeStart), layer.fade);
}

void Shape(Signal& note, const Layer& layer, double seconds) {
    for (size_t i = 0; i < note.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        // Tremolo only lowers the volume, starting from full: a depth of 0.4 moves it between 1
        // and 0.6.
        const double dip = layer.tremolo.depth * (1 - std::cos(tau * layer.tremolo.rate * time)) / 2;
        note[i] *= Envelope(layer, time, seconds) * (1 - dip);
    }
}

void AddLayer(Signal& mix, const Layer& layer, double loop, Dice& dice) {
    // A sustained layer outlasts the loop by the crossfade, which WrapAround later lays over the
    // beginning.
    const double seconds = layer.length > 0 ? layer.length : loop + loopCrossfade;
    // Two notes with times 3 make six, played in turn, each a step after the one before.
    for (size_t i = 0; i < layer.notes.size() * layer.times; ++i) {
        Signal note = Oscillate(layer, layer.notes[i % layer.notes.size()], seconds, dice);
        Colour(note, layer);
        // Evening out the waves and filters first lets a recipe's gains be read as the balance that one hears.
        const double strength = std::max(Loudness(note, std::min(note.size(), loudnessWindow)), 1e-6);
        // Comes after the measurement, so that a slow attack or a short fade does not count as
        // weakness and get boosted.
        Shape(note, layer, seconds);
        const double start = layer.at + i * layer.step + layer.scatter * dice.Unit();
        MixInto(mix, note, ToSamples(start), FromDecibels(layer.gain - layer.falloff * i) / strength);
    }
}

}  // namespace

Signal Synthesise(const Recipe& recipe) {
    if (recipe.layers.empty()) throw std::runtime_error("the sound " + recipe.id + " has no layers");
    Dice dice(recipe.id);
    Signal sound;
    for (const Layer& layer : recipe.layers) AddLayer(sound, layer, recipe.loop, dice);
    if (recipe.echo > 0) AddEcho(sound, recipe.echo);
    if (recipe.room > 0) AddRoom(sound, recipe.room);
    Filter(sound, Pass::High, {{rumbleHertz}}, 0.7);
    // Echo and room must be in the mix by now, or their tails would not carry over into the next
    // round.
    if (recipe.loop > 0) sound = WrapAround(sound, ToSamples(recipe.loop));
    // Measured after wrapping, since the overlap changes the loudness. Level 0 aims at -15 dB, an
    // RMS of about 0.18 before limiting.
    Amplify(sound, FromDecibels(commonDecibels + recipe.level) / Loudness(sound, loudnessWindow));
    // A loop keeps its exact length, even where its end is faint.
    if (recipe.loop <= 0) TrimSilence(sound);
    return sound;
}
