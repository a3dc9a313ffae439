/*
 * Hurts the hero and checks what a hit costs, what spares it, and what else follows: messages,
 * hints, sounds, the combo and death. Damage is measured as the drop in energy across a call to
 * Hurt, which works because HeroTest switches the drain off. A hit leaves the hero invincible for
 * a while, so cases that strike again first run until that has passed, or strike at once to show
 * that the second hit is ignored.
 */
#include "HeroTest.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/Mixer.h"
#include "engine/pool/Pool.h"
#include "engine/scene/Layers.h"
#include "missions/combo/ComboManager.h"
#include "run/tiles/DestructibleTile.h"
#include "ui/panels/UIManager.h"

class HeroHurtTest : public HeroTest {
protected:
    // The energy is read straight after the hit with no frame between, so the loss has to be taken
    // within the call. A hit that is spared gives 0.
    static float LossFrom(int damage) {
        const float before = Energy().Curr();
        Hero().Hurt(damage, "Test");
        return before - Energy().Curr();
    }
    // Counts from the start of the game's sound, so callers compare it with an earlier reading or
    // expect a fresh count.
    static int Heard(const std::string& sound) { return App().Use<Mixer>().TimesStarted(sound); }
};

TEST_F(HeroHurtTest, AHitCostsEnergyOnceAndNamesItsCause) {
    RunInTheOpen();
    std::vector<std::pair<int, std::string>> hits;
    TheWorld().Create("Ear").Add<Behaviour>().Listen(
        MsgType::PlayerHurt, [&](int loss, const std::string& cause) { hits.emplace_back(loss, cause); });
    Hero().Hurt(20, "Crate(2)");
    EXPECT_EQ(LossFrom(20), 0);
    RunUntil([] { return !Hero().IsInvincible(); });
    EXPECT_FALSE(Hero().IsHurting());
    Hero().Hurt(1, "");
    // Each point of damage costs ten energy: 20 gives 200 and 1 gives 10. The cause loses its
    // "(2)", and an empty one becomes "unknown". The hit in between left no entry.
    EXPECT_THAT(hits, testing::ElementsAre(std::pair(200, "Crate"), std::pair(10, "unknown")));
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp());
}

TEST_F(HeroHurtTest, HitsGrowInTheEndlessLevelUnlessItsPhaseIsBelowOne) {
    RunInTheOpen();
    Flow().levelIndex = MyDebug::endlessLevelIndex;
    Tune("endlesshurtinc", 2);
    Tune("endlesshurtmax", 20);
    // With the counter at 25, phase 10 has passed twice, adding 2 * 2 to the damage of 10: 14, or
    // 140 energy. Phase 1 would add 50, but the damage is capped at 20, hence 200. Phases 0 and -3
    // add nothing.
    for (auto [phase, loss] : {std::pair(10, 140), {1, 200}, {0, 100}, {-3, 100}}) {
        Tune("endlesshurtphase", phase);
        Level().curveLevelCounter = 25;
        EXPECT_NEAR(LossFrom(10), loss, 0.01f) << phase;
        RunUntil([] { return !Hero().IsInvincible(); });
    }
}

TEST_F(HeroHurtTest, APowerupSparesTheHeroUntilItsVeryEnd) {
    RunInTheOpen();
    Hero().GetPowerup(3);
    EXPECT_EQ(LossFrom(20), 0);
    RunUntil([] { return !Hero().IsPowerup(); });
    // The powerup is over here but the invincibility outlasts it, so this hit must still cost
    // nothing.
    EXPECT_EQ(LossFrom(20), 0);
    RunUntil([] { return !Hero().IsInvincible(); });
    EXPECT_GT(LossFrom(20), 0);
}

TEST_F(HeroHurtTest, AHitJustAfterADashSuggestsFlyingInstead) {
    for (auto [afterDash, hints] : {std::pair(0.1f, true), {0.3f, false}}) {
        RunAt(60);
        Hero().Dash();
        FinishDash();
        Seconds(afterDash);
        Hero().Hurt(1, "Test");
        Frames();
        EXPECT_EQ(UIManager::Instance().floatHint->IsInState("Shown"), hints) << afterDash;
    }
}

TEST_F(HeroHurtTest, TheSkillShieldTakesAHitAndEndsWithTheSkill) {
    constexpr int thistle = 3;
    MyDebug::UnlockCharacter(thistle);
    // The character is chosen before the run starts, so that the run begins with it.
    Data().currCharacterID = thistle;
    RunInTheOpen();
    Hero().SkillShowOver();
    EXPECT_EQ(LossFrom(20), 0);
    Seconds(0.9f);
    // The shield has taken the first hit, and 0.9 s later the hero is still covered by the
    // invincibility that followed.
    EXPECT_EQ(LossFrom(20), 0);
    RunUntil([] { return !Hero().IsInvincible(); });
    EXPECT_GT(LossFrom(20), 0);

    RunUntil([] { return !Hero().IsInvincible(); });
    Hero().SkillShowOver();
    // No hit has used up this second shield, so only the end of the skill can have removed it.
    Hero().SkillStop();
    EXPECT_GT(LossFrom(20), 0);
}

TEST_F(HeroHurtTest, AHitSparesALongComboAsOftenAsTheHeroMay) {
    constexpr int thistle = 3;
    MyDebug::UnlockCharacter(thistle);
    Data().currCharacterID = thistle;
    // The whole Busy Bee set lets a combo live through one hit.
    for (int costume : {3021, 3022, 3023}) MyDebug::AddCostumeCount(costume, 1);
    RunInTheOpen();
    ASSERT_EQ(Hero().CanFixCombo(), 1);
    ComboManager& combo = ComboManager::Instance();
    // The cases share one run, so their order counts. The first 5 is spared and the second lost. A
    // combo of 2 is left alone and uses nothing up. The allowance is back by then, so the first 3
    // is spared and the next lost.
    for (auto [before, after] : {std::pair(5, 5), {5, 0}, {2, 2}, {3, 3}, {3, 0}}) {
        RunUntil([] { return !Hero().IsInvincible(); });
        combo.ResetCombo();
        combo.AddCombo(before);
        // The combo's timer runs down a little here; otherwise finding it full after the hit would
        // prove nothing.
        Seconds(1);
        Hero().Hurt(1, "Test");
        EXPECT_EQ(combo.Combo(), after) << before;
        if (after >= 3) {
            EXPECT_FLOAT_EQ(combo.Timer(), ComboManager::maxTimer) << before;
        }
    }
}

TEST_F(HeroHurtTest, TheHurtFeedbackPlaysOnceForADeathByAHitAndForOneByTheDrain) {
    for (bool byHit : {true, false}) {
        RunAt(60);
        const int before = Heard(Hero().config->hurtSound);
        if (byHit)
            Hero().Hurt(100000, "Test");
        else
            Hero().RunoutEnergy(false);
        EXPECT_TRUE(Hero().IsDead());
        EXPECT_EQ(Heard(Hero().config->hurtSound), before + 1) << byHit;
    }
}

TEST_F(HeroHurtTest, ADeadHeroTakesNoMoreHits) {
    RunInTheOpen();
    const int& deaths = Count(MsgType::RunoutEnergy);
    Hero().Hurt(1000, "Test");
    EXPECT_TRUE(Hero().IsDead());
    EXPECT_FALSE(Hero().IsBacklashing() || Hero().IsInvincible());
    // The error has to be announced before the hit that reports it.
    ExpectError("dead already");
    Hero().Hurt(1000, "Test");
    EXPECT_EQ(deaths, 1);
}

TEST_F(HeroHurtTest, AHeroComingBackToLifeIsHurtByNothingAndBreaksNothing) {
    Data().freeSave = 1;
    RunInTheOpen();
    Hero().Hurt(100000, "Test");
    const int &hits = Count(MsgType::PlayerHurt), &crashes = Count(MsgType::CrashRobot);
    // The hero is back on its own layer but not yet enabled. The tiles are laid in this gap, all
    // around it, and must come through untouched until it is enabled.
    RunUntil([] { return Hero().Object().Layer() == Layers::Named("Player"); }, 3);
    ASSERT_FALSE(Hero().IsEnabled());

    const DestructibleTile& brambles = Put("PitBrambles", 0).Need<DestructibleTile>();
    const DestructibleTile& drum = Put("Drum", -0.5f).Need<DestructibleTile>();
    const SceneObject& slime = Put("Slime", 0, 1);
    Put("Robot", 1);
    RunUntil([] { return Hero().IsEnabled(); }, 1);
    EXPECT_EQ(hits, 0);
    EXPECT_EQ(crashes, 0);
    EXPECT_FALSE(brambles.isDestructed);
    EXPECT_FALSE(drum.isDestructed);
    EXPECT_TRUE(IsSpawned(slime));
}

TEST_F(HeroHurtTest, TheSecondOfTwoHazardsMetAtOnceSparesAHeroThatTheFirstHasKilled) {
    // The sign z adds a second PitController to the Pit, so one touch meets two hazards.
    RunChunk("signs: {z: {like: Pit, with: {PitController#second: {damage: 20}}}}\nmap: ....z....");
    const int& hits = Count(MsgType::PlayerHurt);
    Energy().SetDecreaseMod(0);
    RunUntil([] { return HeroX() > 0; });
    // Leaves exactly 1 energy whatever the hero had: from 600, say, it adds -599. The first hazard
    // then kills, and the second must not send another hurt message.
    Energy().Add(1 - Energy().Curr());
    RunUntil([] { return Hero().IsDead(); });
    EXPECT_EQ(hits, 1);
}

TEST_F(HeroHurtTest, FlightAndDeathNeedNoSound) {
    Data().soundOn = false;
    RunInTheOpen();
    Hero().FloatStart();
    EXPECT_GT(PeakWithin(0.5f), 3);
    EXPECT_EQ(Hero().JetpackSound(), nullptr);
    Hero().RunoutEnergy(false);
    EXPECT_TRUE(Hero().IsDead());
}
