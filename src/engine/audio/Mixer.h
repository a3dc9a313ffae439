#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Service.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"

/// One playing of a clip. It advances by the mixer's clock and not the device's, so a game runs the same way
/// whether or not it is heard.
struct AudioPlayback {
    AudioClip clip;
    VoiceSettings settings;  ///< Changes are heard from the mixer's next update.
    double position = 0;     ///< Seconds into the clip.
    bool ended = false;

    /// Ends it now. The voice is faded and not cut off, which would click.
    void Stop();
};

/// Everything that an application is playing. Without a device it keeps time in silence.
/// All of it waits while the application is in the background.
class Mixer : public Service {
public:
    static constexpr float lowestPitch = 0.01f;
    static constexpr float highestPitch = 6;

    Mixer();
    ~Mixer() override;

    /// What starts from now on is heard on this device; null is silence.
    void SetDevice(std::unique_ptr<AudioDevice> output);
    AudioDevice* Device() const { return device.get(); }

    /// Plays until the clip ends or the playback is stopped, even if the caller lets go of it.
    std::shared_ptr<AudioPlayback> Start(const AudioClip& clip, const VoiceSettings& settings);

    /// How often the clip of that name has been started.
    int TimesStarted(const std::string& clipName) const;
    /// Whether the clip of that name is playing, and not paused.
    bool IsPlaying(const std::string& clipName) const;

    void OnLayout() override;
    void OnPauseChanged() override { Update(0); }

private:
    struct Channel {
        std::shared_ptr<AudioPlayback> playback;
        std::unique_ptr<Voice> voice;
    };

    void Update(double seconds);

    std::unique_ptr<AudioDevice> device;
    std::vector<Channel> channels;
    std::map<std::string, int> startCounts;
};
