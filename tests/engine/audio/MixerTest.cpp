/*
 * Drives the application frame by frame against a loopback device and judges the mixer by the
 * samples it records. Application frames and recording advance by the same 0.02 seconds, so
 * streamed sound is fed as fast as it is taken. Only the left channel is measured.
 */
#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/Mixer.h"

namespace {

using Recording = std::vector<AudioFrame>;

constexpr double frameSeconds = 0.02;

AudioClip Clip(const std::string& name) {
    return AudioClip::Find(name).value();
}

int Peak(const Recording& recording) {
    int peak = 0;
    for (AudioFrame frame : recording) peak = std::max(peak, std::abs(frame.left));
    return peak;
}

/// The time of the last sound that stands clear of the device's dither.
double AudibleSeconds(Recording recording) {
    while (!recording.empty() && std::abs(recording.back().left) < 100) recording.pop_back();
    return static_cast<double>(recording.size()) / Decoder::sampleRate;
}

class MixerTest : public testing::Test {
protected:
    void SetUp() override {
        mixer.SetDevice(AudioDevice::OpenLoopback());
        // Without a device there is nothing to record, so a failure here ends the test before its
        // body runs.
        ASSERT_TRUE(mixer.Device());
    }

    Recording Listen(double seconds) {
        Recording recording;
        // Rounded, since a quotient such as 0.5 / 0.02 may fall just under 25 and lose a frame if
        // it were cut off.
        for (long frames = std::lround(seconds / frameSeconds); frames > 0; --frames) {
            app.Frame(frameSeconds);
            std::ranges::copy(mixer.Device()->Record(frameSeconds), std::back_inserter(recording));
        }
        return recording;
    }

    Application app;
    Mixer& mixer = app.Use<Mixer>();
};

TEST_F(MixerTest, VolumeAndPitchAreHeard) {
    const auto play = [&](const VoiceSettings& settings) {
        mixer.Start(Clip("pickup"), settings);
        // A full second lets one pickup ring out before the next is played.
        return Listen(1);
    };
    const Recording plain = play({});
    ASSERT_GT(Peak(plain), 1000);
    // Half the volume must halve the peak, to within a twentieth of the plain one.
    EXPECT_NEAR(Peak(play({.volume = 0.5f})), Peak(plain) / 2, Peak(plain) / 20);
    EXPECT_NEAR(AudibleSeconds(play({.pitch = 6})), AudibleSeconds(plain) / 6, 0.01);
}

TEST_F(MixerTest, LoopsRepeatExactlyFromMemoryAndFromAStream) {
    for (const auto& [name, pitch] : {std::pair{"jetpack", 1.0f}, {"wind", 2.0f}, {"bgm3", 4.0f}}) {
        SCOPED_TRACE(name);
        const auto playback = mixer.Start(Clip(name), {.pitch = pitch, .loop = true});
        const double lap = Clip(name).Length() / pitch;
        // Starting half a lap in puts the point where the loop comes round inside both recordings.
        Listen(lap / 2);
        const Recording first = Listen(lap);
        Recording difference = Listen(lap);
        // Subtracted sample by sample, two equal laps leave next to nothing. This relies on both
        // recordings being equally long.
        for (size_t i = 0; i < first.size(); ++i) difference[i].left -= first[i].left;
        EXPECT_GT(Peak(first), 1000);
        EXPECT_LT(Peak(difference), 10);
        playback->Stop();
    }
}

TEST_F(MixerTest, PausingTheBackgroundAndStoppingSilence) {
    for (const char* name : {"jetpack", "bgm3"}) {
        SCOPED_TRACE(name);
        const auto playback = mixer.Start(Clip(name), {.loop = true});
        const auto isHeard = [&] {
            // The first tenth is thrown away, as sound already handed to the device may still be
            // coming out.
            Listen(0.1);
            return Peak(Listen(0.5)) > 100;
        };
        playback->settings.paused = true;
        EXPECT_FALSE(isHeard());
        playback->settings.paused = false;
        EXPECT_TRUE(isHeard());
        app.SetInBackground(true);
        EXPECT_FALSE(isHeard());
        app.SetInBackground(false);
        EXPECT_TRUE(isHeard());
        playback->Stop();
        EXPECT_FALSE(isHeard());
    }
}

TEST_F(MixerTest, MusicCarriesOnAfterAFrameThatStarvedIt) {
    mixer.Start(Clip("bgm3"), {.loop = true});
    // Takes 3 seconds from the device with no application frame between, so the mixer cannot
    // refill the music's stream meanwhile.
    mixer.Device()->Record(3);
    EXPECT_GT(Peak(Listen(0.5)), 1000);
}

TEST_F(MixerTest, MoreSoundsThanTheDeviceHasVoicesNeitherClipNorBreakIt) {
    for (int i = 0; i < 400; ++i) mixer.Start(Clip("grounded"), {});
    const Recording crowd = Listen(0.5);
    // Samples stuck at the highest value are a sum that was cut off; a few are allowed.
    const auto atFullScale = std::ranges::count(crowd, INT16_MAX, &AudioFrame::left);
    EXPECT_LT(atFullScale, 20);
    // Once the crowd has rung out, a new sound must still find a voice.
    Listen(2);
    mixer.Start(Clip("pickup"), {});
    EXPECT_GT(Peak(Listen(0.5)), 1000);
}

}  // namespace
