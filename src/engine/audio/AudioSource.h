#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Voice.h"
#include "engine/scene/Component.h"

struct AudioPlayback;

/// Plays clips, in real time whatever the time scale. It plays nothing while it is disabled or its object is inactive,
/// and becoming so stops it.
class AudioSource : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    const AudioClip& Clip() const { return clip; }
    /// A different clip stops the source; the one that it has already changes nothing.
    void SetClip(const AudioClip& value);

    /// From 0 to 1.
    float Volume() const { return settings.volume; }
    void SetVolume(float value);
    /// The speed of playing, up to 6.
    float Pitch() const { return settings.pitch; }
    void SetPitch(float value);
    bool Loops() const { return settings.loop; }
    void SetLoop(bool value);

    /// Goes on from a pause; otherwise starts the clip from its beginning.
    void Play();
    void Pause();
    void Stop();
    /// Goes back to the clip's beginning, and plays on if it was playing.
    void Rewind();
    /// False while paused, and once a clip that does not loop has run out. One-shots do not count.
    bool IsPlaying() const;

    /// Plays a clip over whatever else is playing, at this source's pitch and a share of its volume. It always rings
    /// out.
    void PlayOneShot(const AudioClip& shot, float volumeScale = 1);

protected:
    void OnDisable() override { Stop(); }

private:
    bool IsUnderWay() const;
    void Apply();

    AudioClip clip;
    VoiceSettings settings;
    std::shared_ptr<AudioPlayback> playback;
};
