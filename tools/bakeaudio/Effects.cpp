/*
 * Shapes whole signals in place with a sweepable filter, fading echoes and a room. The room sums
 * one feedback delay per wall, smears the sum through all-pass filters in a row, dulls it with the
 * same filter and mixes the result into the dry sound.
 */
#include "Effects.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double echoFeedback = 0.3;
constexpr int echoCount = 4;

constexpr double roomSeconds = 0.9;
constexpr double roomBrightness = 5000;
constexpr double wallDelays[] = {0.0231, 0.0269, 0.0297, 0.0371, 0.0411, 0.0437};
constexpr double diffusionDelays[] = {0.0126, 0.005, 0.0017};
constexpr double diffusion = 0.6;

/// The sound going back and forth between two walls, losing 60 dB in `roomSeconds`.
Signal Reflect(Signal signal, double delay) {
    const size_t lag = ToSamples(delay);
    // Each pass loses its share of the 60 dB: a delay of 0.0297 s loses 1.98 dB, and about 30
    // passes fill the 0.9 s.
    const double feedback = FromDecibels(-60 * delay / roomSeconds);
    // The silence in front holds back the first reflection, so the result has no dry sound in it;
    // the length added behind holds the tail.
    signal.insert(signal.begin(), lag, 0);
    signal.resize(signal.size() + ToSamples(roomSeconds));
    // Going forwards, the earlier sample already carries its own reflections, so one addition
    // makes the whole train.
    for (size_t i = lag; i < signal.size(); ++i) signal[i] += feedback * signal[i - lag];
    return signal;
}

/// An all-pass filter: it smears reflections without colouring them.
void Diffuse(Signal& signal, double delay) {
    Signal line(ToSamples(delay));
    for (size_t i = 0; i < signal.size(); ++i) {
        // The slot about to be overwritten holds the value from one delay ago.
        float& stored = line[i % line.size()];
        const double delayed = stored;
        stored = signal[i] + diffusion * delayed;
        signal[i] = delayed - diffusion * stored;
    }
}

}  // namespace

// A state-variable filter with trapezoidal integrators, which stays stable however fast the cutoff moves.
void Filter(Signal& signal, Pass pass, const Sweep& cutoff, double resonance) {
    if (!cutoff) return;
    const double damping = 1 / resonance;
    double bandState = 0, lowState = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        // The tangent below grows without bound towards half the sample rate, so the cutoff stops
        // short of it.
        const double hertz = std::min(cutoff.At(static_cast<double>(i) / signal.size()), 0.45 * sampleRate);
        const double gain = std::tan(tau / 2 * hertz / sampleRate);
        const double high = (signal[i] - (damping + gain) * bandState - lowState) / (1 + gain * (damping + gain));
        const double band = gain * high + bandState;
        const double low = gain * band + lowState;
        bandState = gain * high + band;
        lowState = gain * band + low;
        signal[i] = pass == Pass::Low ? low : pass == Pass::Band ? band : high;
    }
}

void AddEcho(Signal& signal, double delay) {
    // Repeats come from this untouched copy, at 0.3, 0.09, 0.027 and 0.0081 of its level; mixing
    // the signal into itself would repeat the repeats.
    const Signal dry = signal;
    for (int i = 1; i <= echoCount; ++i) MixInto(signal, dry, ToSamples(i * delay), std::pow(echoFeedback, i));
}

void AddRoom(Signal& signal, double amount) {
    Signal wet;
    for (double delay : wallDelays) MixInto(wet, Reflect(signal, delay), 0, 1.5 / std::size(wallDelays));
    for (double delay : diffusionDelays) Diffuse(wet, delay);
    Filter(wet, Pass::Low, {{roomBrightness}}, 0.7);
    MixInto(signal, wet, 0, amount);
}
