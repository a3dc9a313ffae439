#include "actors/hazards/HazardTest.h"
#include "actors/skills/FireballController.h"
#include "actors/skills/Launchers.h"
#include "actors/skills/PlayerSkillController.h"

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
    for (const int percent : {150, 250, 350, 450, 550, 550}) {
        Skill().UseSkill();
        ASSERT_EQ(Skill().State(), ESkillState::Charging);
        Skill().AddPower(100000);
        Frames();
        ASSERT_EQ(Skill().State(), ESkillState::Full);
        Skill().UseSkill();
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
    EXPECT_EQ(VelocityOf(missile), VelocityOf(fireball));
    Level().TileEvent(ETileEvent::ClearBullet);
    RunUntil([&] { return !fireball.Object().IsActive(); }, 1);
    EXPECT_NEAR(Time::Now() - start, 0.25f, 0.02f);
}

TEST_F(SkillTest, AShotFromADashUpwardOrInFlightGoesAtFortyFiveDegreesTheWayItIsDrawn) {
    for (bool fliesFirst : {false, true}) {
        RunAt(60);
        Hero().Object().Need<SkillFireball>().SetEnabled(true);
        if (fliesFirst) Hero().FloatStart();
        Hero().Dash();
        if (!fliesFirst) Hero().FloatStart();
        Seconds(0.15f);
        const SceneObject& fireball = Find("FireballUp");
        EXPECT_NEAR(fireball.Angle(), 45, 0.01f) << fliesFirst;
        EXPECT_NEAR(AngleOf(fireball.Need<Body>().Velocity()), 45, 0.01f) << fliesFirst;
    }
}
