/*
 * Keeps a channel for each playing: a playback, whose position decides when the clip ends, and a
 * voice if there was a device at the start. Update sends the settings to the voices, moves the
 * playbacks on and drops finished channels. It runs at each layout with unscaled time, and with
 * zero seconds when the pause state changes. Callers steer a playback through the shared pointer.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/time/Time.h"

namespace {

// Works on a copy, so the caller's own pause flag survives a stay in the background.
VoiceSettings InEffect(VoiceSettings settings) {
    settings.volume = std::clamp(settings.volume, 0.0f, 1.0f);
    settings.pitch = std::clamp(settings.pitch, Mixer::lowestPitch, Mixer::highestPitch);
    settings.paused |= App().IsInBackground();
    return settings;
}

void Advance(AudioPlayback& playback, double seconds) {
    const VoiceSettings settings = InEffect(playback.settings);
    if (playback.ended || settings.paused) return;
    playback.position += seconds * settings.pitch;
    // In a clip of 3 seconds, 3.1 wraps to 0.1. A looping playback therefore ends only through
    // Stop.
    if (settings.loop) playback.position = std::fmod(playback.position, playback.clip.Length());
    playback.ended = playback.position >= playback.clip.Length();
}

}  // namespace

void AudioPlayback::Stop() {
    ended = true;
    settings.volume = 0;
    // A voice that loops on the device would never fall silent, and its channel would never be
    // dropped.
    settings.loop = false;
}

Mixer::Mixer() = default;
// Channels are declared after the device and so destroyed before it, as voices need.
Mixer::~Mixer() = default;

void Mixer::SetDevice(std::unique_ptr<AudioDevice> output) {
    // Voices must go before their device does. Their playbacks keep time in silence and get no
    // voice on the new one.
    for (Channel& channel : channels) channel.voice.reset();
    device = std::move(output);
}

std::shared_ptr<AudioPlayback> Mixer::Start(const AudioClip& clip, const VoiceSettings& settings) {
    ++startCounts[clip.Name()];
    Channel& channel = channels.emplace_back();
    channel.playback = std::make_shared<AudioPlayback>(AudioPlayback{clip, settings});
    if (device) channel.voice = std::make_unique<Voice>(*device, clip, InEffect(settings));
    return channel.playback;
}

void Mixer::OnLayout() {
    Update(Time::UnscaledDelta());
}

void Mixer::Update(double seconds) {
    for (auto& [playback, voice] : channels) {
        // Comes before the voice's update, which would otherwise queue more of the stream.
        if (voice && playback->ended) voice->Release();
        if (voice) voice->Update(InEffect(playback->settings));
        Advance(*playback, seconds);
    }
    std::erase_if(channels, [](const Channel& channel) {
        return channel.playback->ended && !(channel.voice && channel.voice->IsSounding());
    });
}

int Mixer::TimesStarted(const std::string& clipName) const {
    const auto found = startCounts.find(clipName);
    return found == startCounts.end() ? 0 : found->second;
}

bool Mixer::IsPlaying(const std::string& clipName) const {
    return std::ranges::any_of(channels, [&](const Channel& channel) {
        const AudioPlayback& playback = *channel.playback;
        return !playback.ended && !playback.settings.paused && playback.clip.Name() == clipName;
    });
}
