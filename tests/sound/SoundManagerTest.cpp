/*
 * Plays sounds through the sound manager of a real game and judges them at two places: the mixer,
 * which tells what started and what is playing, and the "Sounds" pool, from which some sources are
 * taken. The game's clock moves only with stepped frames, so the end of a clip or of a fade is
 * reached with Seconds.
 */
#include "core/configs/SoundConfig.h"
#include "engine/audio/Mixer.h"
#include "engine/pool/Pool.h"
#include "sound/SoundManager.h"
#include "sound/SpawnSound.h"
#include "support/RunTest.h"

namespace {

class SoundManagerTest : public RunTest {
protected:
    static SoundManager& Sounds() { return SoundManager::Instance(); }
    static const Mixer& Heard() { return App().Use<Mixer>(); }
    AudioSource& MakeAmbience() {
        return Make("{name: Ambience, with: {AudioSource: {clip: wind, loop: true}}}").Need<AudioSource>();
    }
};

TEST_F(SoundManagerTest, OnlyPitchedAndLoopedSoundsTakeAPooledSourceAndAnUnpitchedLoopIsNotStalledAtPitchZero) {
    Sounds().Play("pickup");
    EXPECT_EQ(Heard().TimesStarted("pickup"), 1);
    EXPECT_EQ(Pool::Named("Sounds").Size(), 0);

    EXPECT_EQ(Sounds().Play("pickup", 1.3f)->Need<AudioSource>().Pitch(), 1.3f);
    EXPECT_EQ(Sounds().Play("pickup", 0, true)->Need<AudioSource>().Pitch(), 1);
    Sounds().Play("jetpack");
    Seconds(3);
    EXPECT_TRUE(Heard().IsPlaying("jetpack"));
    // Only one source is still out, and its pitch is 1, so the one played at 1.3 went back to the
    // pool by itself when its sound was over.
    EXPECT_EQ(Pool::Named("Sounds").Spawned().size(), 1);
    EXPECT_EQ(Pool::Named("Sounds").Spawned().front()->Need<AudioSource>().Pitch(), 1);
}

TEST_F(SoundManagerTest, AKeptSourceReturnsByItselfOnItsNextUse) {
    SceneObject& kept = *Sounds().Play("jetpack", 1);
    kept.Need<SpawnSound>().needCheckDespawn = false;
    Sounds().Stop(kept);
    EXPECT_FALSE(Heard().IsPlaying("jetpack"));

    // The pool hands out the same object again, and nothing here sets needCheckDespawn back. It is
    // gone two seconds later only if playing it restores the check.
    ASSERT_EQ(Sounds().Play("pickup", 1), &kept);
    Seconds(2);
    EXPECT_FALSE(IsSpawned(kept));
}

TEST_F(SoundManagerTest, TheSoundSettingReachesRegisteredSourcesAndDeadOnesAreForgotten) {
    Data().soundOn = false;
    AudioSource& gone = MakeAmbience();
    Sounds().PlaySound(gone);
    gone.Object().Destroy();
    Sounds().PlaySound(MakeAmbience());
    EXPECT_EQ(Sounds().RegisteredSounds(), 1);
    EXPECT_EQ(Sounds().Play("pickup", 1), nullptr);
    EXPECT_FALSE(Heard().IsPlaying("wind"));

    Data().soundOn = true;
    // The argument means silence: false starts the registered wind, and true stops it.
    Sounds().SetSound(false);
    EXPECT_TRUE(Heard().IsPlaying("wind"));
    Sounds().SetSound(true);
    EXPECT_FALSE(Heard().IsPlaying("wind"));
}

TEST_F(SoundManagerTest, TheFirstEntryOfANameWinsAndOneWithoutAClipIsMissing) {
    const Node list = Node::Parse("sounds: [{clip: buzz}, {name: mute}, {name: buzz, clip: pickup}]", "test");
    Sounds().soundConfig = Read<std::shared_ptr<const SoundConfig>>(list);
    // Hear fails on an error that is not yet expected, so both errors must come from the Play
    // calls below and not from reading the list. The first entry has no name and goes by its
    // clip's, which makes the third a duplicate.
    ExpectError("duplicated sound data: buzz, 2");
    ExpectError("sound data not found: mute");
    Sounds().Play("buzz");
    Sounds().Play("mute");
    EXPECT_EQ(Heard().TimesStarted("buzz"), 1);
}

TEST_F(SoundManagerTest, ARunsMusicFadesInAndAnUnknownTrackLeavesItPlaying) {
    RunChunk("map: .");
    EXPECT_LT(Flow().bgm->Volume(), 0.5f);
    Seconds(0.6f);
    Sounds().PlayBGM("", *Flow().bgm);
    EXPECT_EQ(Flow().bgm->Volume(), 1);
    EXPECT_TRUE(Heard().IsPlaying("bgm2"));
}

TEST_F(SoundManagerTest, ASourceGrowsLouderAsTheHeroNears) {
    RunChunk("map: .");
    // The hero must stand still, or the distance set below would change during the frame.
    Flow().Pause();
    SceneObject& hum = Make("{name: Hum, with: {AudioSource: {}, AudioVolume: {audioSource: ., minDistance: 5}}}");
    // The values fit a straight line from 1 at distance 5 to 0 at 15: at 10 it is (15 - 10) / (15
    // - 5) = 0.5. The -10 puts the source on the hero's other side, where it is just as loud.
    for (const auto& [distance, volume] : {std::pair(20.0f, 0.0f), {15, 0}, {-10, 0.5f}, {5, 1}}) {
        hum.SetX(HeroX() + distance);
        Frames();
        EXPECT_NEAR(hum.Need<AudioSource>().Volume(), volume, 0.001f);
    }
}

}  // namespace
