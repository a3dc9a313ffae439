#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"

class AudioDevice;
class Decoder;

/// What can change about a sound while it plays.
struct VoiceSettings {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool paused = false;

    bool operator==(const VoiceSettings&) const = default;
};

/// One clip sounding on a device. Long clips are streamed from their file; short ones play from memory.
class Voice {
public:
    /// Starts at once, unless the settings say paused. The device must outlive the voice.
    Voice(AudioDevice& device, const AudioClip& clip, const VoiceSettings& settings);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Applies the settings and keeps a stream supplied. Call it every frame.
    void Update(const VoiceSettings& wanted);
    /// Reads no more of a stream: what the device holds already rings out.
    void Release() { released = true; }
    /// False when it has run out or is paused.
    bool IsSounding() const;

private:
    void Apply();
    void Stream();
    bool Refill(unsigned buffer);

    VoiceSettings settings;
    bool released = false;
    unsigned source = 0;
    std::unique_ptr<Decoder> stream;
    std::vector<unsigned> streamBuffers;
    std::vector<unsigned> idleBuffers;
};
