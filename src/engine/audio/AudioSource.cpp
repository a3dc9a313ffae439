/*
 * Keeps one set of settings and at most one main playback, which it shares with the mixer. Setters
 * change the settings first and then copy them into the playback, but only while that is under
 * way. One-shots are handed to the mixer and not kept, so a later Stop or volume change does not
 * reach them.
 */
#include "engine/audio/AudioSource.h"

#include "engine/app/Application.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Type.h"

AUTHORABLE(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Base<Component>()
        .Property("clip", &AudioSource::SetClip)
        .Property("volume", &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::SetPitch)
        .Property("loop", &AudioSource::SetLoop)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop);
}

void AudioSource::SetClip(const AudioClip& value) {
    if (value == clip) return;
    Stop();
    clip = value;
}

void AudioSource::SetVolume(float value) {
    settings.volume = Clamp01(value);
    Apply();
}

void AudioSource::SetPitch(float value) {
    settings.pitch = value;
    Apply();
}

void AudioSource::SetLoop(bool value) {
    settings.loop = value;
    Apply();
}

void AudioSource::Play() {
    if (IsUnderWay() && settings.paused) {
        settings.paused = false;
        Apply();
    } else {
        Stop();
        // Stop has just cleared the pause flag, so the new playback does not begin paused.
        if (clip && IsLive()) playback = App().Use<Mixer>().Start(clip, settings);
    }
}

void AudioSource::Pause() {
    settings.paused = true;
    Apply();
}

void AudioSource::Stop() {
    if (IsUnderWay()) playback->Stop();
    playback.reset();
    // Cleared even when nothing is under way, because Pause sets the flag on an idle source too.
    settings.paused = false;
}

void AudioSource::Rewind() {
    // Playing means not paused, so Play takes its restart branch here and does not merely resume.
    IsPlaying() ? Play() : Stop();
}

bool AudioSource::IsPlaying() const {
    return IsUnderWay() && !settings.paused;
}

void AudioSource::PlayOneShot(const AudioClip& shot, float volumeScale) {
    if (!shot || !IsLive()) return;
    // Loop and paused keep their defaults of false, so a one-shot ends by itself and is heard even
    // from a paused source.
    App().Use<Mixer>().Start(shot, {.volume = settings.volume * volumeScale, .pitch = settings.pitch});
}

bool AudioSource::IsUnderWay() const {
    return playback && !playback->ended;
}

void AudioSource::Apply() {
    if (IsUnderWay()) playback->settings = settings;
}
