/*
 * Plays clips through an AudioSource on a scene object and watches, frame by frame, how long it
 * goes on playing. Expected times are shares of the clip's length, so they hold whatever clip is
 * used. Where the source itself cannot tell, the shared Mixer is asked by clip name what still
 * sounds.
 */
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/content/Type.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "support/EngineTest.h"

namespace {

class AudioSourceTest : public EngineTest {
protected:
    // The members below are initialized before this body runs, so source and clip are ready.
    AudioSourceTest() { source.SetClip(clip); }

    /// Plays on to the end, and says what share of the clip's length that took.
    double PlayOut() {
        double seconds = 0;
        // The cap ends the count for a source that loops. The slowest pitch tried, 0.5, takes 2
        // lengths and stays under it.
        for (; source.IsPlaying() && seconds < 3 * clip.Length(); seconds += frameTime) Frames();
        return seconds / clip.Length();
    }

    void PlayHalf() {
        source.Play();
        Seconds(clip.Length() / 2);
    }

    Mixer& mixer = app->Use<Mixer>();
    AudioSource& source = TheWorld().Create("Speaker").Add<AudioSource>();
    const AudioClip clip = AudioClip::Find("jetpack").value();
};

TEST_F(AudioSourceTest, KeepsRealTimeWithOrWithoutADevice) {
    // With game time stopped, sound must still go on by the frames' real time.
    Time::SetScale(0);
    for (const bool heard : {false, true}) {
        mixer.SetDevice(heard ? AudioDevice::OpenLoopback() : nullptr);
        for (const float pitch : {0.5f, 1.0f, 6.0f, 60.0f}) {
            source.Play();
            source.SetPitch(pitch);
            // Pitch counts only up to 6: at 60 the clip still takes 1/6 of its length, about 0.17.
            EXPECT_NEAR(PlayOut(), 1 / std::min(pitch, 6.0f), 0.02) << pitch;
        }
    }
    source.SetLoop(true);
    source.Play();
    PlayOut();
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioSourceTest, PlayGoesOnFromAPauseAndOtherwiseStartsOver) {
    PlayHalf();
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // Time spent paused must not use up the remaining half.
    Seconds(4);
    source.Play();
    EXPECT_NEAR(PlayOut(), 0.5, 0.02);

    PlayHalf();
    source.Play();
    EXPECT_NEAR(PlayOut(), 1, 0.02);

    PlayHalf();
    source.Pause();
    source.Rewind();
    EXPECT_FALSE(source.IsPlaying());
    source.Play();
    EXPECT_NEAR(PlayOut(), 1, 0.02);
}

TEST_F(AudioSourceTest, OnlyADifferentClipStopsIt) {
    source.Play();
    source.SetClip(clip);
    EXPECT_TRUE(source.IsPlaying());
    source.SetClip(AudioClip::Find("wind").value());
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(mixer.IsPlaying("jetpack"));
}

TEST_F(AudioSourceTest, ADisabledSourceIsSilent) {
    source.Play();
    source.SetEnabled(false);
    // Both ways of starting a sound are tried after disabling, as well as the sound already
    // playing.
    source.Play();
    source.PlayOneShot(clip);
    EXPECT_FALSE(mixer.IsPlaying("jetpack"));
}

TEST_F(AudioSourceTest, ItsLoopEndsWithItButOneShotsRingOutOnce) {
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(AudioClip::Find("pickup").value());
    source.Object().Destroy();
    Frames();
    EXPECT_FALSE(mixer.IsPlaying("jetpack"));
    EXPECT_TRUE(mixer.IsPlaying("pickup"));
    Seconds(1);
    EXPECT_FALSE(mixer.IsPlaying("pickup"));
    EXPECT_EQ(mixer.TimesStarted("pickup"), 1);
}

TEST_F(AudioSourceTest, ContentNamesItsClip) {
    auto& wind = *Make("{name: Wind, with: {AudioSource: {clip: wind, volume: 0, loop: true}}}").Get<AudioSource>();
    EXPECT_EQ(wind.Clip().Name(), "wind");
    EXPECT_EQ(wind.Volume(), 0);
    EXPECT_TRUE(wind.Loops());
    // The misspelt clip stands on the second line of the text, hence farm.yaml:2.
    EXPECT_THAT([&] { ReadInto(Node::Parse("loop: true\nclip: wnid", "farm.yaml"), source); },
                testing::ThrowsMessage<ContentError>(testing::StartsWith("farm.yaml:2")));
}

}  // namespace
