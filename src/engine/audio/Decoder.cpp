/*
 * Picks a decoder by the file's ending, Ogg Vorbis for ".ogg" and WAV for the rest, and turns
 * samples into 16-bit stereo frames. Each constructor checks its file and leaves the frame count
 * at 0 when it does not fit. Open turns that 0 into null, so Read and Rewind are reached only on a
 * decoder whose file was accepted.
 */
#include "engine/audio/Decoder.h"

#include <fstream>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb/stb_vorbis.h>

namespace {

class WavDecoder : public Decoder {
public:
    explicit WavDecoder(const std::string& path) : file(path, std::ios::binary) {
        Header header{};
        file.read(reinterpret_cast<char*>(&header), sizeof header);
        const bool isMono16 = header.channels == 1 && header.bitsPerSample == 16 && header.rate == sampleRate;
        if (file && isMono16 && std::string_view(header.dataTag, 4) == "data") {
            // Each mono frame is one 16-bit sample, so 88200 bytes are 44100 frames, or one
            // second.
            frameCount = header.dataSize / sizeof(int16_t);
        }
    }

    size_t FrameCount() const override { return frameCount; }

    void Rewind() override {
        // A read past the end leaves the stream in a failed state, in which the seek would do
        // nothing.
        file.clear();
        file.seekg(sizeof(Header));
    }

    std::vector<AudioFrame> Read(size_t count) override {
        std::vector<int16_t> samples(count);
        file.read(reinterpret_cast<char*>(samples.data()), count * sizeof(int16_t));
        // Sized by the bytes that really arrived, so a short last read gives fewer frames and one
        // at the end gives none.
        std::vector<AudioFrame> frames(file.gcount() / sizeof(int16_t));
        for (size_t i = 0; i < frames.size(); ++i) frames[i] = {samples[i], samples[i]};
        return frames;
    }

private:
    // Read straight from the file, so the order and sizes of the fields must match its first 44
    // bytes. The fields align without padding, and the samples must follow directly.
    struct Header {
        char preamble[20];
        uint16_t encoding, channels;
        uint32_t rate, bytesPerSecond;
        uint16_t bytesPerFrame, bitsPerSample;
        char dataTag[4];
        uint32_t dataSize;
    };

    std::ifstream file;
    size_t frameCount = 0;
};

class VorbisDecoder : public Decoder {
public:
    // The file is null when it cannot be opened, and the closing function is then not called.
    explicit VorbisDecoder(const std::string& path)
        : file(stb_vorbis_open_filename(path.c_str(), nullptr, nullptr), stb_vorbis_close) {
        if (file && stb_vorbis_get_info(file.get()).sample_rate == sampleRate) {
            frameCount = stb_vorbis_stream_length_in_samples(file.get());
        }
    }

    size_t FrameCount() const override { return frameCount; }

    void Rewind() override { stb_vorbis_seek_start(file.get()); }

    std::vector<AudioFrame> Read(size_t count) override {
        constexpr int channels = 2;
        std::vector<AudioFrame> frames(count);
        auto* samples = reinterpret_cast<int16_t*>(frames.data());
        // The size passed in counts single samples, but the result counts frames: 8192 frames need
        // room for 16384 samples.
        frames.resize(stb_vorbis_get_samples_short_interleaved(file.get(), channels, samples, count * channels));
        return frames;
    }

private:
    std::unique_ptr<stb_vorbis, void (*)(stb_vorbis*)> file;
    size_t frameCount = 0;
};

}  // namespace

std::unique_ptr<Decoder> Decoder::Open(const std::string& path) {
    std::unique_ptr<Decoder> decoder;
    if (path.ends_with(".ogg")) {
        decoder = std::make_unique<VorbisDecoder>(path);
    } else {
        decoder = std::make_unique<WavDecoder>(path);
    }
    return decoder->FrameCount() > 0 ? std::move(decoder) : nullptr;
}
