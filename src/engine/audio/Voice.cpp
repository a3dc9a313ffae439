/*
 * Drives one OpenAL source. A clip longer than five seconds is streamed through eight buffers that
 * circulate between the source's queue and the idle list; any other, or one whose file the decoder
 * refuses, plays from the device's buffer for the clip. Update must keep coming, since only it
 * refills the queue after the start. If no source could be made, the voice stays silent.
 */
#include "engine/audio/Voice.h"

#include <AL/alext.h>

#include "engine/audio/AudioDevice.h"

namespace {

constexpr double longestInMemory = 5;
/// Together about a second and a half, which outlasts the longest frame, a scene load.
constexpr int streamBufferCount = 8;
constexpr size_t framesPerBuffer = 8192;

int Query(unsigned source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

Voice::Voice(AudioDevice& device, const AudioClip& clip, const VoiceSettings& settings) : settings(settings) {
    alGenSources(1, &source);
    if (source == 0) return;  // The device has hundreds; when all are busy, one more is not missed.
    alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    if (clip.Length() > longestInMemory) stream = Decoder::Open(clip.Path());
    // Follows the opening of the stream, because the looping flag depends on whether there is one.
    Apply();
    if (stream) {
        streamBuffers.resize(streamBufferCount);
        alGenBuffers(streamBufferCount, streamBuffers.data());
        idleBuffers = streamBuffers;
        Stream();
    } else {
        alSourcei(source, AL_BUFFER, device.BufferOf(clip));
        alSourcePlay(source);
    }
    // Apply paused too early to count: OpenAL ignores a pause on a source that has not started.
    if (settings.paused) alSourcePause(source);
}

Voice::~Voice() {
    // The source goes first, since OpenAL does not delete buffers that a source still holds.
    if (source != 0) alDeleteSources(1, &source);
    if (stream) alDeleteBuffers(streamBufferCount, streamBuffers.data());
}

void Voice::Update(const VoiceSettings& wanted) {
    if (source == 0) return;
    if (wanted != settings) {
        settings = wanted;
        Apply();
    }
    // A paused source is not sounding, so Stream would take it for stalled and start it again.
    if (stream && !settings.paused && !released) Stream();
}

bool Voice::IsSounding() const {
    return source != 0 && Query(source, AL_SOURCE_STATE) == AL_PLAYING;
}

void Voice::Apply() {
    alSourcef(source, AL_GAIN, settings.volume);
    alSourcef(source, AL_PITCH, settings.pitch);
    // A stream loops by rewinding in Refill. Looping the source itself would repeat the queued
    // buffers and never give them back.
    alSourcei(source, AL_LOOPING, settings.loop && !stream);
    if (settings.paused) {
        // Only a paused source is resumed below; playing one that has run out would start it over.
        alSourcePause(source);
    } else if (Query(source, AL_SOURCE_STATE) == AL_PAUSED) {
        alSourcePlay(source);
    }
}

void Voice::Stream() {
    // Asked first: a source that runs dry later in this call still holds played buffers, and would repeat them.
    const bool stalled = !IsSounding();
    for (int played = Query(source, AL_BUFFERS_PROCESSED); played > 0; --played) {
        alSourceUnqueueBuffers(source, 1, &idleBuffers.emplace_back());
    }
    // A buffer leaves the idle list only once it is queued, so at the end of the stream it simply
    // stays there.
    while (!idleBuffers.empty() && Refill(idleBuffers.back())) {
        alSourceQueueBuffers(source, 1, &idleBuffers.back());
        idleBuffers.pop_back();
    }
    if (stalled && Query(source, AL_BUFFERS_QUEUED) > 0) alSourcePlay(source);
}

bool Voice::Refill(unsigned buffer) {
    auto frames = stream->Read(framesPerBuffer);
    // A clip of 441000 frames gives 53 full buffers and one of 6824; the next read is empty and
    // starts over.
    if (frames.empty() && settings.loop) {
        stream->Rewind();
        frames = stream->Read(framesPerBuffer);
    }
    if (!frames.empty()) AudioDevice::Fill(buffer, frames);
    return !frames.empty();
}
