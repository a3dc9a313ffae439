#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

/// One playing of a clip. It advances by the mixer's clock and not the device's, so a game runs the same way
/// whether or not it is heard.
struct Playback {
    AudioClip clip;
    VoiceSettings settings;  ///< Changes are heard from the mixer's next update.
    double position = 0;     ///< Seconds into the clip.
    bool ended = false;

    /// Ends it now. The voice is faded and not cut off, which would click.
    void Stop();
};

/// Everything that an application is playing. Without a device it keeps time in silence.
class Mixer {
public:
    static constexpr float lowestPitch = 0.01f;
    static constexpr float highestPitch = 6;

    Mixer();
    ~Mixer();

    /// What starts from now on is heard on this device; null is silence.
    void SetDevice(std::unique_ptr<AudioDevice> output);
    AudioDevice* Device() const { return device.get(); }

    /// Plays until the clip ends or the playback is stopped, even if the caller lets go of it.
    std::shared_ptr<Playback> Start(const AudioClip& clip, const VoiceSettings& settings);
    /// Moves every playback on by this much real time.
    void Update(double seconds);

    /// How often the clip of that name has been started.
    int TimesStarted(const std::string& clipName) const;
    /// Whether the clip of that name is playing, and not paused.
    bool IsPlaying(const std::string& clipName) const;

private:
    struct Channel {
        std::shared_ptr<Playback> playback;
        std::unique_ptr<Voice> voice;
    };

    std::unique_ptr<AudioDevice> device;
    std::vector<Channel> channels;
    std::map<std::string, int> startCounts;
};
