/*
 * Drives the skill bar through charging, full and in use, and then the skills themselves:
 * fireballs, bombs and the Midas touch. The bar's state follows added power with a frame's delay,
 * so tests advance a frame between adding power and looking at the state. Skill components are
 * mostly switched on directly on the hero, which leaves the bar out of those tests. The short life
 * of a fireball, a quarter of a second of game time, sets the waits in the tests that watch one.
 */
#include "actors/hazards/HazardTest.h"
#include "actors/skills/FireballController.h"
#include "actors/skills/Launchers.h"
#include "actors/skills/PlayerSkillController.h"
#include "actors/skills/Skills.h"
#include "core/rules/Heroes.h"
#include "engine/audio/Mixer.h"
#include "run/tiles/DestructibleTile.h"
#include "ui/widgets/TouchButton.h"

class SkillTest : public HazardTest {
protected:
    void SetUp() override {
        Data().level = 3;
        RunInTheOpen();
    }
    static PlayerSkillController& Skill() { return PlayerSkillController::Instance(); }
};

TEST_F(SkillTest, EachUseLastsTenSecondsAndTakesMorePower) {
    const int first = Skill().MaxPower();
    // The power needed grows from 100 percent to 150, then by 100 a use up to 550, where the
    // repeated last entry shows that it stops. A first maximum of 200 would become 300, 500 and so
    // on up to 1100.
    for (const int percent : {150, 250, 350, 450, 550, 550}) {
        // With the bar not yet full this call changes nothing, as the state below confirms.
        Skill().UseSkill();
        ASSERT_EQ(Skill().State(), ESkillState::Charging);
        Skill().AddPower(100000);
        Frames();
        ASSERT_EQ(Skill().State(), ESkillState::Full);
        Skill().UseSkill();
        // Power that comes in during the use is lost: the bar is back at 0 when charging resumes.
        Skill().AddPower(100);
        const float start = Time::Now();
        RunUntil([] { return Skill().State() == ESkillState::Charging; });
        EXPECT_NEAR(Time::Now() - start, 10, 0.05f);
        EXPECT_EQ(Skill().CurrPower(), 0);
        EXPECT_EQ(Skill().MaxPower(), first * percent / 100);
    }
}

TEST_F(SkillTest, ThresholdsHoldThePowerAndALockHidesTheBarForGood) {
    Skill().thresholdMax = 0.5f;
    Skill().AddPower(100000);
    EXPECT_EQ(Skill().CurrPower(), Skill().MaxPower() / 2);
    const SceneObject& bar = Find("SkillBar");
    // Emptied before the lock, so that the 0 found at the end proves that the 10 added under the
    // lock were dropped.
    Skill().SetCurrPower(0);
    Skill().SetSkillLocked(true);
    Skill().AddPower(10);
    Frames();
    Skill().SetSkillLocked(false);
    Frames();
    EXPECT_EQ(Skill().CurrPower(), 0);
    EXPECT_FALSE(bar.IsActive());
}

TEST_F(SkillTest, AFullBarOutlastsTheHeroAndIsNotSpentOnADeadOne) {
    Skill().AddPower(100000);
    // The bar turns full in a frame, which has to pass before the energy is taken away.
    Frames();
    Energy().Add(-5000);
    Skill().UseSkill();
    EXPECT_EQ(Skill().State(), ESkillState::Full);
}

TEST_F(SkillTest, AFireballKnocksAMissileAndFliesOnForAQuarterOfASecond) {
    const auto crashes = Record(MsgType::CrashMissile);
    const BulletController& missile = Launch("Bullet", 7, 4);
    const auto& fireball = Launch<FireballController>("Fireball", 2, 4);
    const float start = Time::Now();
    RunUntil([&] { return missile.IsBumped(); }, 1);
    EXPECT_EQ(*crashes, Reasons{EDestructReason::Dash});
    // The knocked missile takes over the fireball's velocity and is carried along.
    EXPECT_EQ(VelocityOf(missile), VelocityOf(fireball));
    // Clearing the bullets must not end the fireball, whose life is still measured from its
    // launch.
    Level().TileEvent(ETileEvent::ClearBullet);
    RunUntil([&] { return !fireball.Object().IsActive(); }, 1);
    EXPECT_NEAR(Time::Now() - start, 0.25f, 0.02f);
}

TEST_F(SkillTest, AFireballBreaksACrateInItsWayAndFliesOn) {
    const auto& crate = Put("Crate", 6, 4).Need<DestructibleTile>();
    const auto& fireball = Launch<FireballController>("Fireball", 2, 4);
    // The limit is shorter than a fireball's life of 0.25 seconds, so the fireball can still be
    // active below.
    RunUntil([&] { return crate.isDestructed; }, 0.2f);
    EXPECT_EQ(crate.reason, EDestructReason::SkillFireball);
    EXPECT_TRUE(fireball.Object().IsActive());
}

TEST_F(SkillTest, AShotFromADashUpwardOrInFlightGoesAtFortyFiveDegreesTheWayItIsDrawn) {
    for (bool fliesFirst : {false, true}) {
        RunAt(60);
        Hero().Object().Need<SkillFireball>().SetEnabled(true);
        if (fliesFirst) Hero().FloatStart();
        Hero().Dash();
        if (!fliesFirst) Hero().FloatStart();
        // The shot leaves 0.1 seconds into the dash and lives for 0.25, so it is in the air at
        // this moment.
        Seconds(0.15f);
        const SceneObject& fireball = Find("FireballUp");
        EXPECT_NEAR(fireball.Angle(), 45, 0.01f) << fliesFirst;
        EXPECT_NEAR(AngleOf(fireball.Need<Body>().Velocity()), 45, 0.01f) << fliesFirst;
    }
}

TEST_F(SkillTest, NoPowerComesInAPowerupNorGoesBelowTheTutorialsFloor) {
    Skill().thresholdMin = 0.3f;
    Skill().AddPower(1);
    // A single point lifts the bar straight to the floor: with a maximum of 200 it would read 60.
    EXPECT_EQ(Skill().CurrPower(), Skill().MaxPower() * 3 / 10);
    Hero().GetPowerup(3);
    Skill().AddPower(100);
    EXPECT_EQ(Skill().CurrPower(), Skill().MaxPower() * 3 / 10);
}

TEST_F(SkillTest, TheBarShowsWithTheFirstPowerAndItsButtonWaitsForAFullBar) {
    TouchButton& button = *Find("SkillBar").Get<TouchButton>();
    const int& used = Count(MsgType::SkillStartUse);
    Frames();
    EXPECT_EQ(button.Group().alpha, 0);
    Skill().AddPower(1);
    Frames();
    EXPECT_EQ(button.Group().alpha, 1);
    EXPECT_TRUE(button.IsButtonDisabled());
    Skill().AddPower(100000);
    Frames();
    EXPECT_FALSE(button.IsButtonDisabled());
    Skill().UseSkill();
    RunUntil([&] { return used > 0; });
    EXPECT_TRUE(button.IsButtonDisabled());
}

TEST_F(SkillTest, MidasBreaksTheTilesEachTimeTheHeroReachesFourUnitsShortOfWhereTheScreenEnded) {
    constexpr int clover = 2;  // Her skill is the Midas touch.
    StartAfresh();
    MyDebug::UnlockCharacter(clover);
    Data().currCharacterID = clover;
    // The run begun in SetUp has another hero, so a new one starts after the choice of character.
    RunInTheOpen();
    MsgType::SkillStart.Broadcast();
    for (int wave = 0; wave < 2; ++wave) {
        // The mark is fixed from where the screen ends now, although the view moves on with the
        // hero. Reaching it breaks the tiles, and the next wave takes its mark from the view at
        // that time.
        const float mark = View().GetScreenRight() - 4;
        // The crate stands 2 units past the mark, so the hero has not reached it when it breaks.
        const auto& crate = Put("Crate", mark - HeroX() + 2, 4).Need<DestructibleTile>();
        Frames();
        RunUntil([&] { return crate.isDestructed; }, 3);
        EXPECT_NEAR(HeroX(), mark, 0.2f) << "wave " << wave;
    }
    MsgType::SkillStop.Broadcast();
    const auto& crate = Put("Crate", View().GetScreenRight() - 4 - HeroX() + 2, 4).Need<DestructibleTile>();
    Seconds(3);
    EXPECT_FALSE(crate.isDestructed);
}

TEST_F(SkillTest, AFireballLeavesATenthOfASecondIntoADashFasterInABoostAndLargerAndFasterInAPowerup) {
    float plainSpeed = 0;
    // The plain case has to come first, since its speed is what the others are compared with. A
    // boost doubles the speed alone, while a powerup makes both size and speed 1.5 times as large.
    for (const auto& [boosted, powered, scale, pace] :
         {std::tuple{false, false, 1.0f, 1.0f}, {true, false, 1.0f, 2.0f}, {false, true, 1.5f, 1.5f}}) {
        RunAt(60);
        Hero().Object().Need<SkillFireball>().SetEnabled(true);
        if (boosted) Hero().SetBoostTimer(2);
        Hero().Dash();
        if (powered) Hero().GetPowerup(3);
        const float start = Time::Now();
        RunUntil([] { return !TheWorld().FindAll<FireballController>().empty(); }, 1);
        EXPECT_NEAR(Time::Now() - start, 0.1f, 0.01f) << powered;
        const FireballController& fireball = *TheWorld().FindAll<FireballController>()[0];
        EXPECT_FLOAT_EQ(fireball.Object().LocalScale().x, scale) << powered;
        if (plainSpeed == 0) plainSpeed = VelocityOf(fireball).x;
        EXPECT_FLOAT_EQ(VelocityOf(fireball).x, plainSpeed * pace) << boosted << powered;
    }
}

TEST_F(SkillTest, AFireballsLifeIsGameTimeSoAHitStopLengthensIt) {
    // At half speed a life of 0.25 seconds takes 0.5: after 0.4 seconds 0.2 have been used up, and
    // after 0.6 it is over.
    Flow().SlowDown(0.5f, 1);
    const auto& fireball = Launch<FireballController>("Fireball", 2, 4);
    Seconds(0.4f);
    EXPECT_TRUE(fireball.Object().IsActive());
    Seconds(0.2f);
    EXPECT_FALSE(fireball.Object().IsActive());
}

TEST_F(SkillTest, ABombFollowsADashThatLastsOrAPowerup) {
    // A dash cut at 0.12 seconds throws nothing, a longer one throws one bomb, and a powerup
    // brings the bomb even after the early cut.
    for (const auto& [powered, cutAt, bombs] : {std::tuple{false, 0.12f, 0}, {false, 1.0f, 1}, {true, 0.12f, 1}}) {
        RunAt(60);
        Hero().Object().Need<SkillBomb2>().SetEnabled(true);
        // Bombs are counted by their throwing sound. The count carries on from case to case, so
        // the difference is what matters.
        const int before = App().Use<Mixer>().TimesStarted("throwbomb");
        Hero().Dash();
        if (powered) Hero().GetPowerup(3);
        Seconds(cutAt);
        // By the later cut the dash may already have ended by itself.
        if (Hero().IsDashing()) Hero().DashTimerStop();
        Seconds(1);
        EXPECT_EQ(App().Use<Mixer>().TimesStarted("throwbomb") - before, bombs) << powered << ", " << cutAt;
    }
}
