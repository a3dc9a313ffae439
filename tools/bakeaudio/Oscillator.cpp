/*
 * Makes the raw samples of a note, one call at a time. The oscillator adds up the cycles passed so
 * far and looks the wave up from that count, so a changing pitch bends the wave without a jump.
 * Noise and crackle draw from a Dice that the caller owns and must keep alive; the struck waves
 * are sums of partials.
 */
#include "Oscillator.h"

#include <cmath>
#include <span>

#include "Signal.h"

namespace {

/// One mode of a struck or plucked body.
struct Partial {
    // Frequency as a multiple of the note's, level, and how fast it fades: a damping of 3 leaves
    // exp(-3), about 5%, at the end of the note.
    double ratio, amplitude, damping;
};

constexpr Partial chime[] = {{1, 1, 0}, {2, 0.3, 3}, {3.01, 0.16, 6}, {4.17, 0.1, 12}, {5.43, 0.05, 20}};
constexpr Partial wood[] = {{1, 1, 0}, {2.57, 0.35, 10}, {3.93, 0.4, 14}, {6.3, 0.15, 30}};
constexpr Partial metal[] = {{1, 0.7, 1},    {1.47, 0.6, 1},  {2.09, 0.55, 2}, {2.56, 0.5, 2},
                             {3.39, 0.4, 3}, {4.71, 0.35, 5}, {6.13, 0.25, 7}, {8.27, 0.2, 9}};
constexpr Partial pluck[] = {{1, 0.6, 0},  {2, 0.6, 1},  {3, 0.55, 2}, {4, 0.4, 3},   {5, 0.3, 5},
                             {6, 0.25, 6}, {7, 0.25, 8}, {8, 0.2, 10}, {10, 0.15, 14}};

constexpr double sparkDecay = 0.985;

double Ring(std::span<const Partial> partials, double cycles, double step, double progress) {
    double sum = 0;
    for (const auto& [ratio, amplitude, damping] : partials) {
        // Half a cycle per sample is the highest frequency that samples can hold; partials near or
        // above it are left out, as they would fold back as false tones.
        const bool audible = ratio * step < 0.4;
        if (audible) sum += amplitude * std::exp(-damping * progress) * std::sin(tau * ratio * cycles);
    }
    return sum;
}

/// A sawtooth whose drop is rounded over two samples, which keeps it from aliasing.
double Saw(double cycles, double step) {
    const double phase = cycles - std::floor(cycles);
    const double ramp = 2 * phase - 1;
    // Just after the drop this adds up to 1, and just before it the next line takes away up to 1,
    // so both sides meet at 0.
    if (phase < step) return ramp + std::pow(1 - phase / step, 2);
    if (phase > 1 - step) return ramp - std::pow(1 - (1 - phase) / step, 2);
    return ramp;
}

}  // namespace

Dice::Dice(std::string_view seed) {
    for (char letter : seed) state = state * 31 + letter;
}

double Dice::Unit() {
    state = state * 1664525 + 1013904223;
    // Dividing by 2^32 keeps the result below 1.
    return state / (UINT32_MAX + 1.0);
}

double Oscillator::Next(double hertz, double progress) {
    const double step = hertz / sampleRate;
    // The count is not wrapped at 1, because partials with broken ratios such as 2.57 would jump
    // there.
    cycles += step;
    switch (wave) {
    case Wave::Sine: return std::sin(tau * cycles);
    // The arcsine runs between -tau / 4 and tau / 4, which this scales to -1 and 1.
    case Wave::Triangle: return std::asin(std::sin(tau * cycles)) * 4 / tau;
    // Two saws half a cycle apart differ by a constant: at phase 0.25, -0.5 - 0.5 = -1, and at
    // 0.75, 0.5 + 0.5 = 1.
    case Wave::Square: return Saw(cycles, step) - Saw(cycles + 0.5, step);
    case Wave::Saw: return Saw(cycles, step);
    case Wave::Noise: return dice.Signed();
    // A chance of `step` per sample makes about `hertz` sparks a second; each halves in some 46
    // samples.
    case Wave::Crackle: spark = dice.Unit() < step ? dice.Unit() : spark * sparkDecay; return spark * dice.Signed();
    case Wave::Chime: return Ring(chime, cycles, step, progress);
    case Wave::Wood: return Ring(wood, cycles, step, progress);
    case Wave::Metal: return Ring(metal, cycles, step, progress);
    case Wave::Pluck: return Ring(pluck, cycles, step, progress);
    }
    return 0;
}
