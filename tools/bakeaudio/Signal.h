#pragma once

#include <cstddef>
#include <numbers>
#include <string>
#include <vector>

constexpr int sampleRate = 44100;
constexpr double tau = 2 * std::numbers::pi;

/// Samples from -1 to 1; the channels of a stereo signal are interleaved.
using Signal = std::vector<float>;

constexpr size_t ToSamples(double seconds) {
    return static_cast<size_t>(seconds * sampleRate + 0.5);
}

/// The amplitude ratio that a number of decibels stands for.
double FromDecibels(double decibels);

/// Adds `part` to `mix` from sample `start` on, making `mix` longer if it must.
void MixInto(Signal& mix, const Signal& part, size_t start, double gain);

/// Makes a seamless loop of `length` samples by laying whatever rings on past its end over its beginning.
Signal WrapAround(const Signal& signal, size_t length);

/// The root mean square of the loudest stretch of `window` samples.
double Loudness(const Signal& signal, size_t window);

/// Scales the signal, rounding off the peaks that would come near full scale.
void Amplify(Signal& signal, double gain);

/// Drops the end of the signal from where it is too faint to hear.
void TrimSilence(Signal& signal);

/// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Signal& signal, int channels);
