#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// One moment of sound.
struct AudioFrame {
    int16_t left = 0;
    int16_t right = 0;
};

/// Reads a baked audio file piece by piece, always as stereo.
class Decoder {
public:
    static constexpr int sampleRate = 44100;

    /// Null when the file is missing, empty or not in a form that the bake writes.
    static std::unique_ptr<Decoder> Open(const std::string& path);
    virtual ~Decoder() = default;

    virtual size_t FrameCount() const = 0;
    virtual void Rewind() = 0;
    /// The next frames: fewer than `count` near the end, none at it.
    virtual std::vector<AudioFrame> Read(size_t count) = 0;
};
