/*
 * Follows a powerup, a skill and the flash from beginning to end and checks that speed, size,
 * clock and zones come back to normal. Effects overlap here: a powerup outlives its own flag as
 * invincibility, pace changes gradually, and zones set by messages have to be lifted when the tile
 * that would end them is gone. The helpers therefore wait for a state to end and then allow time
 * for what trails behind it.
 */
#include "HeroTest.h"
#include "actors/skills/PlayerSkillController.h"
#include "core/rules/Heroes.h"
#include "run/camera/SimpleCameraController.h"
#include "ui/panels/UIManager.h"

class HeroPowerupTest : public HeroTest {
protected:
    // The pace needs another 0.8 s to return after the invincibility, which the extra second
    // covers.
    void WaitOutPowerup() {
        RunUntil([] { return !Hero().IsInvincible(); });
        Seconds(1);
    }
    void ExpectPowered() {
        EXPECT_NEAR(Hero().ModifiedSpeed(), 27, 0.01f);
        EXPECT_FLOAT_EQ(Hero().JetpackSpeed(), 2 * Hero().config->jetpackVelocity);
    }

    // Sets what zones would set: wind, no flight, and a locked hero. No end message follows, so
    // whatever lifts these later is the code under test.
    static void EnterZones() {
        MsgType::WindStart.Broadcast();
        MsgType::FlyDisable.Broadcast();
        Hero().SetLocked(true);
    }
    void ExpectOutOfZones() {
        Seconds(1.5f);
        EXPECT_FALSE(Hero().IsLocked());
        EXPECT_EQ(Hero().CurrAction(), ETutorialAction::Any);
        EXPECT_EQ(Hero().WindModifier(), 1);
        EXPECT_EQ(Flow().timeBase, Level().CurrTimeBase());
    }
};

TEST_F(HeroPowerupTest, OneCaughtInAnothersLastSecondAppliesOnce) {
    RunInTheOpen();
    Hero().GetPowerup(3);
    RunUntil([] { return !Hero().IsPowerup(); });
    // The first powerup has ended but its invincibility has not. If the second were added on top
    // of it, the pace would go beyond 27, or the modifier would not return to exactly 1.
    Hero().GetPowerup(3);
    Seconds(1.5f);
    ExpectPowered();
    WaitOutPowerup();
    EXPECT_EQ(Hero().SpeedModifier(), 1);

    Hero().GetPowerup(3);
    Seconds(1.5f);
    ExpectPowered();
}

TEST_F(HeroPowerupTest, ABounceOrASpeedStepLeavesItsSpeedSound) {
    RunInTheOpen();
    Hero().GetPowerup(4);
    Seconds(1.5f);
    const int& launches = Count(MsgType::LandOnBubble);
    Put("Spring", 3);
    RunUntil([&] { return launches > 0; }, 1);
    ExpectPowered();
    // Changing the normal speed must not disturb the modifier in force, or it would fail to come
    // back to 1 at the end.
    Hero().SetNormalSpeed(11);
    WaitOutPowerup();
    EXPECT_EQ(Hero().SpeedModifier(), 1);
}

TEST_F(HeroPowerupTest, ThePaceChangesOverFourFifthsOfASecondEachWay) {
    RunInTheOpen();
    const float normal = Hero().ModifiedSpeed();
    Hero().GetPowerup(3);
    Seconds(0.5f + 0.4f);  // The flash, then half the change.
    EXPECT_NEAR(Hero().ModifiedSpeed(), (normal + 27) / 2, 0.5f);
    RunUntil([] { return !Hero().IsInvincible(); });
    Seconds(0.4f);
    EXPECT_NEAR(Hero().ModifiedSpeed(), (normal + 27) / 2, 0.5f);
    // Together with the 0.4 s above this makes 0.85 s, just past the 0.8 s that the change takes.
    Seconds(0.45f);
    EXPECT_EQ(Hero().ModifiedSpeed(), normal);
}

TEST_F(HeroPowerupTest, TheEndOfASkillSlowsTimeToAQuarterForHalfASecond) {
    RunInTheOpen();
    Hero().SkillStop();
    Seconds(0.45f);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.25f);
    Seconds(0.1f);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(HeroPowerupTest, TheFlashStopsTimeAndRespectsAPause) {
    RunInTheOpen();
    Hero().PowerupTween(false);
    Seconds(0.45f);
    EXPECT_EQ(Time::Scale(), 0);
    // Waiting goes on although the scale is 0, so these seconds are not slowed by the game's
    // clock.
    Seconds(1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Hero().SpeedModifier(), 1);

    Hero().PowerupTween(false);
    UIManager::Instance().isPaused = true;
    Seconds(1);
    // The flash would be over by now, but a pause began during it, and its end must not set the
    // clock going.
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(HeroPowerupTest, ZonesEndWhenAPowerupThrowsTheirEndAway) {
    RunChunk("map: ....");
    EnterZones();
    Hero().GetPowerup(4);
    WaitOutPowerup();
    ExpectOutOfZones();
}

TEST_F(HeroPowerupTest, ZonesEndWhenASkillThrowsTheirEndAway) {
    Data().level = 10;
    RunChunk("map: ....");
    Hero().Giantize(true);  // So that nothing holds it up.
    Energy().SetDecreaseMod(0);
    PlayerSkillController& skill = PlayerSkillController::Instance();
    // The skill needs full power before it can be used, and the zones are entered only once it is
    // laying its own chunks.
    skill.SetCurrPower(skill.MaxPower());
    Frames(2);
    skill.UseSkill();
    RunUntil([] { return Level().IsLayingSkillChunks(); });
    EnterZones();
    const int& stops = Count(MsgType::SkillStop);
    RunUntil([&] { return stops > 0; });
    ExpectOutOfZones();
}

TEST_F(HeroPowerupTest, ZonesEndWhenAWaveTakesAnEndJustBeyondTheScreenEvenIfTheyOpenLater) {
    RunInTheOpen();
    // Put counts from the hero, so the screen's right edge is turned into a distance from it; the
    // tile ends up 3 units outside the view.
    Put("EventZone", SimpleCameraController::Instance().GetScreenRight() - HeroX() + 3);
    EnterZones();
    Hero().SkillStop();
    EXPECT_FALSE(Hero().IsLocked());
    Seconds(0.5f);
    // The tile that would end these zones went with the wave, so zones entered afterwards must be
    // closed too.
    EnterZones();
    Seconds(2);
    ExpectOutOfZones();
}

TEST_F(HeroPowerupTest, ZonesEndAtACheckpointRestart) {
    RunInTheOpen();
    EnterZones();
    Seconds(1);
    Hero().DoReviveImmediate(HeroX());
    ExpectOutOfZones();
}

TEST_F(HeroPowerupTest, ZonesOutlastASkillThatThrowsNothingAway) {
    RunInTheOpen();
    EnterZones();
    Hero().SkillStop();
    // Unlike the case before last, no end tile was laid here, so nothing was lost and the
    // restriction has to stay.
    EXPECT_EQ(Hero().CurrAction(), ETutorialAction::Dash);
}

TEST_F(HeroPowerupTest, TheGorillaIsAnUnhurtGiantUntilItHasShrunk) {
    constexpr int bruno = 4;
    MyDebug::UnlockCharacter(bruno);
    Data().currCharacterID = bruno;
    RunInTheOpen();
    const int& hurts = Count(MsgType::PlayerHurt);
    const int& crashes = Count(MsgType::Crash);
    Hero().SkillStart();
    RunUntil([] { return Hero().Object().LocalScale().y == 2; });
    PutWall(4);
    Seconds(1);
    // PutWall stacks three crates, and the giant breaks each of them.
    EXPECT_EQ(crashes, 3);
    EXPECT_EQ(hurts, 0);
    EXPECT_NEAR(Feet(), ground, 0.05f);

    Hero().SkillStop();
    const float stop = Time::Now();
    RunUntil([] { return !Hero().IsGiant(); }, 2);
    EXPECT_NEAR(Time::Now() - stop, 0.5f, 0.02f);
    EXPECT_EQ(Hero().Object().LocalScale().y, 1);
}
