/*
 * Opens an OpenAL device, either the speakers or a loopback that renders on request, and keeps one
 * buffer for each clip name. Both ways of opening meet in `Start`, which gives null if the device
 * or its context fails.
 */
#include "engine/audio/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

/// Drops what is written to stderr while it lives. Without a sound card the drivers fill a screen with complaints.
class Hush {
public:
    Hush() { Redirect(open("/dev/null", O_WRONLY)); }
    ~Hush() { Redirect(original); }
    Hush(const Hush&) = delete;
    Hush& operator=(const Hush&) = delete;

private:
    // `dup2` makes stderr a copy of `file`, so `file` itself is no longer needed and is closed.
    static void Redirect(int file) {
        dup2(file, STDERR_FILENO);
        close(file);
    }

    // Initialised before the constructor's body runs, so it saves stderr ahead of the redirection.
    int original = dup(STDERR_FILENO);
};

}  // namespace

struct AudioDevice::Handles {
    ALCdevice* device = nullptr;
    ALCcontext* context = nullptr;

    explicit Handles(ALCdevice* device) : device(device) {}

    // The order is OpenAL's: a context is released before it is destroyed, and a device closes
    // only once its contexts are gone.
    ~Handles() {
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
    const Hush hush;
    return Start(std::make_unique<Handles>(alcOpenDevice(nullptr)), nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    // clang-format off
    constexpr ALCint format[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT, ALC_SHORT_SOFT,
                                 ALC_FREQUENCY, Decoder::sampleRate, 0};
    // clang-format on
    return Start(std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr)), format);
}

// `handles` owns whatever was opened, so an early return closes it too.
std::unique_ptr<AudioDevice> AudioDevice::Start(std::unique_ptr<Handles> handles, const int* attributes) {
    if (handles->device) handles->context = alcCreateContext(handles->device, attributes);
    if (!handles->context || !alcMakeContextCurrent(handles->context)) return nullptr;
    return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(handles)));
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {}

AudioDevice::~AudioDevice() {
    // The context is still alive here, as `handles` ends after this body. OpenAL won't delete a
    // buffer that a source still uses, so sources must go first.
    for (const auto& [name, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::vector<AudioFrame> AudioDevice::Record(double seconds) {
    // Adding 0.5 rounds to the nearest whole frame. Only a loopback device can be rendered from.
    std::vector<AudioFrame> frames(static_cast<size_t>(seconds * Decoder::sampleRate + 0.5));
    alcRenderSamplesSOFT(handles->device, frames.data(), frames.size());
    return frames;
}

unsigned AudioDevice::BufferOf(const AudioClip& clip) {
    // A new entry starts at 0, which OpenAL never gives to a generated buffer, so 0 means not
    // loaded yet. If the file doesn't open, the empty buffer is kept and the file isn't tried
    // again.
    unsigned& buffer = buffers[clip.Name()];
    if (buffer != 0) return buffer;
    alGenBuffers(1, &buffer);
    if (const auto decoder = Decoder::Open(clip.Path())) Fill(buffer, decoder->Read(decoder->FrameCount()));
    return buffer;
}

void AudioDevice::Fill(unsigned buffer, const std::vector<AudioFrame>& frames) {
    alBufferData(buffer, AL_FORMAT_STEREO16, frames.data(), frames.size() * sizeof(AudioFrame), Decoder::sampleRate);
}
