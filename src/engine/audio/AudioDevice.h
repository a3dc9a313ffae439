#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decoder.h"

/// Where voices are heard. OpenAL has one current context for the whole process, so open one device at a time.
class AudioDevice {
public:
    /// The machine's default output, or null when it has none.
    static std::unique_ptr<AudioDevice> OpenSpeakers();
    /// A device that is heard only through `Record`, or null when OpenAL cannot make one.
    static std::unique_ptr<AudioDevice> OpenLoopback();
    ~AudioDevice();

    /// Mixes the next stretch of a loopback device's output.
    std::vector<AudioFrame> Record(double seconds);

    /// The OpenAL buffer with all of the clip, which is loaded the first time it is asked for.
    unsigned BufferOf(const AudioClip& clip);
    /// Replaces what an OpenAL buffer holds.
    static void Fill(unsigned buffer, const std::vector<AudioFrame>& frames);

private:
    struct Handles;

    explicit AudioDevice(std::unique_ptr<Handles> handles);
    static std::unique_ptr<AudioDevice> Start(std::unique_ptr<Handles> handles, const int* attributes);

    std::unique_ptr<Handles> handles;
    std::unordered_map<std::string, unsigned> buffers;
};
