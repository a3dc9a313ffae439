/*
 * Provides the steps that build and finish a buffer of samples: mixing, looping, measuring,
 * levelling, trimming and encoding. They share no state, and work in place or return a new buffer.
 * EncodeWav does not clamp, so it needs samples from -1 to 1; what has passed through Amplify
 * stays within the ceiling.
 */
#include "Signal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

/// Samples pass unchanged up to the knee and approach the ceiling from there.
constexpr double knee = 0.55;
constexpr double ceiling = 0.85;

constexpr double inaudibleDecibels = -66;

double Limit(double sample) {
    // The curve leaves the knee with slope 1, so there is no kink. A sample of 0.85 exceeds it by
    // 0.3 and becomes 0.55 + 0.3 * tanh(1), about 0.78.
    const double excess = std::abs(sample) - knee;
    if (excess <= 0) return sample;
    return std::copysign(knee + (ceiling - knee) * std::tanh(excess / (ceiling - knee)), sample);
}

void AppendLittleEndian(std::string& bytes, uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

double FromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

void MixInto(Signal& mix, const Signal& part, size_t start, double gain) {
    mix.resize(std::max(mix.size(), start + part.size()));
    for (size_t i = 0; i < part.size(); ++i) mix[start + i] += part[i] * gain;
}

Signal WrapAround(const Signal& signal, size_t length) {
    Signal loop(length);
    // A tail longer than the loop goes round more than once.
    for (size_t i = 0; i < signal.size(); ++i) loop[i % length] += signal[i];
    return loop;
}

double Loudness(const Signal& signal, size_t window) {
    double energy = 0, highest = 0;
    for (size_t i = 0; i < signal.size(); ++i) {
        energy += signal[i] * signal[i];
        // Dropping the sample that leaves the window keeps this to a single pass. A signal shorter
        // than the window counts as if silence filled the rest.
        if (i >= window) energy -= signal[i - window] * signal[i - window];
        highest = std::max(highest, energy);
    }
    return std::sqrt(highest / window);
}

void Amplify(Signal& signal, double gain) {
    for (float& sample : signal) sample = Limit(sample * gain);
}

void TrimSilence(Signal& signal) {
    // About 0.0005 of full scale.
    const double inaudible = FromDecibels(inaudibleDecibels);
    while (!signal.empty() && std::abs(signal.back()) < inaudible) signal.pop_back();
}

std::string EncodeWav(const Signal& signal, int channels) {
    constexpr int sampleSize = 2, formatSize = 16, pcm = 1, restOfHeader = 36;
    // The size already counts the samples of all channels, so it is not multiplied by them.
    const uint32_t dataSize = signal.size() * sampleSize;
    std::string bytes = "RIFF";
    AppendLittleEndian(bytes, restOfHeader + dataSize, 4);
    bytes += "WAVEfmt ";
    AppendLittleEndian(bytes, formatSize, 4);
    AppendLittleEndian(bytes, pcm, 2);
    AppendLittleEndian(bytes, channels, 2);
    AppendLittleEndian(bytes, sampleRate, 4);
    AppendLittleEndian(bytes, sampleRate * channels * sampleSize, 4);
    AppendLittleEndian(bytes, channels * sampleSize, 2);
    AppendLittleEndian(bytes, 8 * sampleSize, 2);
    bytes += "data";
    AppendLittleEndian(bytes, dataSize, 4);
    for (float sample : signal) AppendLittleEndian(bytes, std::lround(sample * INT16_MAX), sampleSize);
    return bytes;
}
