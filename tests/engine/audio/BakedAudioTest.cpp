/*
 * Decodes the shipped clips straight from their files, with no mixer or device, and measures the
 * left channel. Peaks and levels show whether a clip is too loud or too faint, its first and last
 * samples whether it starts and ends cleanly, and the seam of a loop whether it would click or
 * drop out.
 */
#include <algorithm>
#include <cmath>
#include <span>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Decoder.h"

namespace {

using Samples = std::vector<double>;

constexpr size_t tenthOfASecond = Decoder::sampleRate / 10;
// Kept by hand: a clip missing here is tested as a one-shot, which has to begin and end near zero.
const std::vector<std::string> loops = {"bgm1",           "bgm2",          "bgm3",           "jetpack",
                                        "typing",         "wind",          "train",          "ambient_farm",
                                        "ambient_canyon", "ambient_marsh", "ambient_foundry"};

Samples LeftChannel(const std::string& name) {
    const auto decoder = Decoder::Open(AudioClip::Find(name).value().Path());
    Samples samples;
    // Dividing by 32768 brings 16-bit samples into the range from -1 up to just under 1.
    for (AudioFrame frame : decoder->Read(decoder->FrameCount())) samples.push_back(frame.left / 32768.0);
    return samples;
}

/// The level of each tenth of a second, in decibels.
std::vector<double> Levels(const Samples& samples) {
    std::vector<double> levels;
    for (size_t start = 0; start < samples.size(); start += tenthOfASecond) {
        // The tiny start keeps the logarithm finite for a block of pure silence.
        double energy = 1e-9;
        for (size_t i = start; i < std::min(start + tenthOfASecond, samples.size()); ++i)
            energy += samples[i] * samples[i];
        // A steady 0.1 has a mean square of 0.01, which is -20 decibels. A short last block is
        // divided by the full length too, so it reads quieter than it is.
        levels.push_back(10 * std::log10(energy / tenthOfASecond));
    }
    return levels;
}

/// The sharpest corner in the wave. A click is a corner far sharper than those around it.
double SharpestCorner(std::span<const double> wave) {
    double sharpest = 0;
    // A straight line gives 0, while 0, 0, 1 gives 1. Fewer than three samples have no corner and
    // give 0.
    for (size_t i = 2; i < wave.size(); ++i)
        sharpest = std::max(sharpest, std::abs(wave[i] - 2 * wave[i - 1] + wave[i - 2]));
    return sharpest;
}

TEST(BakedAudio, EveryClipIsLevelledAndNoneClips) {
    const auto names = AudioClip::AllNames();
    ASSERT_GT(names.size(), loops.size());
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Samples samples = LeftChannel(name);
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-lowest, highest), 0.9);
        const double quietest = name.starts_with("ambient") ? -31 : -27;
        const double level = std::ranges::max(Levels(samples));
        EXPECT_GT(level, quietest);
        EXPECT_LT(level, -12);
    }
}

TEST(BakedAudio, OneShotsStartAtOnceAndEndInSilence) {
    for (const std::string& name : AudioClip::AllNames()) {
        if (std::ranges::count(loops, name) > 0) continue;
        SCOPED_TRACE(name);
        const Samples samples = LeftChannel(name);
        EXPECT_NEAR(samples.front(), 0, 0.002);
        EXPECT_NEAR(samples.back(), 0, 0.002);
        EXPECT_GT(Levels(samples).front(), -35);
    }
}

TEST(BakedAudio, LoopsJoinWithoutClickOrGap) {
    for (const std::string& name : loops) {
        SCOPED_TRACE(name);
        const Samples samples = LeftChannel(name);
        // The end followed by the start, as a listener hears it when the loop comes round. The
        // clip must last at least a tenth of a second for these iterators to be valid.
        Samples joint(samples.end() - tenthOfASecond, samples.end());
        joint.insert(joint.end(), samples.begin(), samples.begin() + tenthOfASecond);

        const std::span<const double> wave = joint;
        const double around =
            std::max(SharpestCorner(wave.first(tenthOfASecond)), SharpestCorner(wave.last(tenthOfASecond)));
        // Two samples from either side of the seam give the two corners that straddle it. They may
        // be no sharper than those within the tenths beside it.
        EXPECT_LE(SharpestCorner(wave.subspan(tenthOfASecond - 2, 4)), around);

        auto levels = Levels(samples);
        std::ranges::sort(levels);
        // Sorted, the middle entry is the median; neither tenth at the seam may lie 15 decibels or
        // more below it.
        EXPECT_GT(std::ranges::min(Levels(joint)), levels[levels.size() / 2] - 15);
    }
}

TEST(BakedAudio, TheMusicThatIsHeardMostIsLong) {
    EXPECT_GE(AudioClip::Find("bgm1").value().Length(), 60);
    EXPECT_GE(AudioClip::Find("bgm2").value().Length(), 60);
}

}  // namespace
