/*
 * Drives the combo through broadcast messages and checks what it pays, how long it lasts, what the
 * display shows and which keep-combo missions it starts. Most tests call Start first, which opens
 * an empty run with fixed score rates, and then crash things or add steps directly. The combo's
 * timer runs down as frames pass, so tests that need a long combo keep it alive with Hold. The
 * managers are singletons reached through the fixture's accessors, and GainOf sets combo, energy,
 * power and score to known values before each measurement.
 */
#include "actors/energy/EnergyController.h"
#include "actors/score/ScoreManager.h"
#include "actors/skills/PlayerSkillController.h"
#include "missions/MissionTest.h"
#include "missions/combo/ComboManager.h"
#include "missions/combo/UIComboManager.h"
#include "missions/combo/UIMissionTimer.h"
#include "run/tiles/GroupController.h"
#include "ui/toasts/UIMsgText.h"

using enum EDestructReason;

namespace {

// What one action yields, compared field by field; the stream operator lets a failed comparison
// print both sides in words.
struct Gain {
    int score, energy, power, steps;
    bool operator==(const Gain&) const = default;
    friend std::ostream& operator<<(std::ostream& out, const Gain& gain) {
        return out << fmt::format("{} score, {} energy, {} power, {} steps", gain.score, gain.energy, gain.power,
                                  gain.steps);
    }
};

class ComboTest : public MissionTest {
protected:
    /// With skills open, no score bonus, and the rates 100, 150, 200 and 400.
    void Start(int levelIndex = 0) {
        Tune("skillminlevel", 1);
        StartEmptyRun(levelIndex);
        Frames();
        // Without the steady loss of energy, a difference in energy is what the action gave.
        Energy().SetDecreaseMod(0);
        // The rates are percentages by combo level: a laser worth 100 points pays 150 at the
        // second rate.
        const_cast<CharacterConfig*>(TheHero().config)->comboScoreRate = {100, 150, 200, 400};
    }

    static ComboManager& Combo() { return ComboManager::Instance(); }
    static UIComboManager& Display() { return UIComboManager::Instance(); }
    static EnergyController& Energy() { return EnergyController::Instance(); }
    static std::size_t Countdowns() { return TheWorld().FindAll<UIMissionTimer>().size(); }

    /// What something gives when the combo stands at `combo`.
    static Gain GainOf(const std::function<void()>& action, int combo = 0) {
        constexpr float lowEnergy = 500;
        // The reset comes first, because AddCombo adds to whatever combo an earlier case left.
        Combo().ResetCombo();
        if (combo > 0) Combo().AddCombo(combo);
        Energy().Add(lowEnergy - Energy().Curr());
        PlayerSkillController::Instance().SetCurrPower(0);
        ScoreManager::Instance().ResetScore();
        action();
        return {ScoreManager::Instance().Score(), RoundToInt(Energy().Curr() - lowEnergy),
                PlayerSkillController::Instance().CurrPower(), Combo().Combo() - combo};
    }
    // Only builds the action. The things are made when it runs, a new one for each repetition, so
    // a table of actions can be written before the run has started.
    static std::function<void()> Break(const char* tag, EDestructReason reason, int count = 1) {
        return [=] {
            for (int i = 0; i < count; ++i) MsgType::DestructTile.Broadcast(Thing(tag), reason);
        };
    }
    static void Laser() { MsgType::CrashLaser.Broadcast(Burst); }
    static void Perfect() { MsgType::Perfect.Broadcast(Thing("").Add<GroupController>()); }

    /// Keeps the combo alive.
    void Hold(float seconds) {
        // Adds a second of timer before every frame, far more than the frame uses up. It cannot
        // start a combo, since AddTimer does nothing while there is none.
        for (float held = 0; held < seconds; held += frameTime) {
            Combo().AddTimer(1);
            Frames();
        }
    }
};

}  // namespace

TEST_F(ComboTest, EachCrashHasItsWorth) {
    // The table is built before Start is called, so its entries have to be actions that run later
    // and not results.
    const struct {
        const char* what;
        std::function<void()> action;
        Gain story;
        // Energy is the only gain that differs in the endless level. It is half the story value
        // for most rows, but a dashed missile keeps its 100 and a chained one its 80.
        int endlessEnergy;
    } cases[] = {
        {"laser", Laser, {100, 100, 100, 1}, 50},
        {"robot", [] { CrashRobots(1); }, {50, 50, 50, 1}, 25},
        {"robot, stray missile", [] { MsgType::CrashRobot.Broadcast(Bullet); }, {50, 50, 50, 0}, 25},
        {"robot, wave", [] { MsgType::CrashRobot.Broadcast(BoomWave); }, {50, 50, 0, 1}, 25},
        {"missile", [] { MsgType::CrashMissile.Broadcast(false, Dash); }, {70, 100, 0, 1}, 100},
        {"chained missile", [] { MsgType::ChainCrashMissile.Broadcast(false); }, {50, 80, 0, 1}, 80},
        {"pit", [] { MsgType::CrossPit.Broadcast(Thing("Pit"), Dash); }, {30, 30, 30, 1}, 15},
        {"bubble landing", [] { MsgType::LandOnBubble.Broadcast(); }, {10, 10, 10, 0}, 5},
        {"robot landing", [] { MsgType::LandOnRobot.Broadcast(); }, {50, 50, 50, 0}, 25},
        {"bubble, dashing", [] { MsgType::HitBubble.Broadcast(Thing(""), true); }, {10, 10, 10, 1}, 5},
        {"bubble, running", [] { MsgType::HitBubble.Broadcast(Thing(""), false); }, {0, 0, 0, 0}, 0},
        {"emptied bubble", [] { MsgType::BubbleBumpAll.Broadcast(3); }, {30, 30, 30, 3}, 15},
        {"five crates in a dash", [] { TheHero().Dash(), Break("Platform", Dash, 5)(); }, {50, 60, 0, 1}, 30},
        {"blasted crate", Break("Platform", TNTExplode), {10, 6, 0, 0}, 3},
        {"blasted bubble", Break("CoinTile", TNTExplode), {20, 20, 20, 1}, 10},
        {"drum", Break("HitAway", None), {20, 20, 20, 1}, 10},
        {"first burst", [] { MsgType::BurstDash.Broadcast(1); }, {0, 0, 100, 0}, 0},
        {"ninth burst", [] { MsgType::BurstDash.Broadcast(9); }, {0, 0, 100, 3}, 0},
        {"perfect", Perfect, {200, 150, 0, 1}, 75},
    };
    for (const int level : {0, endless}) {
        Start(level);
        for (const auto& each : cases) {
            Gain expected = each.story;
            if (level == endless) expected.energy = each.endlessEnergy;
            EXPECT_EQ(GainOf(each.action), expected) << each.what << " in level " << level;
        }
    }
}

TEST_F(ComboTest, TheRateRisesEveryThirtyStepsToThreefold) {
    Start();
    // The laser scores before it adds its step, so at 29 it still pays the first rate. A perfect
    // at 29 steps to 30 first and pays 200 x 1.5 = 300.
    EXPECT_EQ(GainOf(Laser, 29).score, 100);
    EXPECT_EQ(GainOf(Laser, 30).score, 150);
    // The multiplier stops at three, so even at 195 the laser pays 300, although the last rate in
    // the table is 400.
    EXPECT_EQ(GainOf(Laser, 195).score, 300);
    EXPECT_EQ(GainOf(Perfect, 29).score, 300) << "a perfect takes its step first";
}

TEST_F(ComboTest, TheTimerIsRefilledHeldAndCapped) {
    Start();
    // Both are references to running counts, so they have to be taken before the messages that
    // they should count.
    const int &steps = Count(MsgType::AddCombo), &ends = Count(MsgType::ResetCombo);
    // Ending a combo that does not exist sends no message: the count of ends is still 0 further
    // down.
    Combo().ResetCombo();
    Combo().AddTimer(1);
    EXPECT_EQ(Combo().Timer(), 0);

    CrashRobots(2);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(Combo().Timer(), TheHero().ComboDuration());
    Break("Platform", Drop)();
    // The coin's hold of 0.12 s outlasts the 0.1 s that follows, so the timer still stands at its
    // cap of exactly 3.
    GetCoins(1);
    Seconds(0.1f);
    EXPECT_EQ(Combo().Timer(), 3);
    // About 1.5 of the 3 seconds are left, hence the half fill. After another 1.4 s roughly 0.1 s
    // remains, and the last 0.2 s runs past the end.
    Seconds(1.5f);
    EXPECT_NEAR(Display().fillImage->FillAmount(), 0.5f, 0.02f) << "a full fill is three seconds";
    Seconds(1.4f);
    EXPECT_EQ(ends, 0);
    Seconds(0.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Combo().Combo(), 0);
}

TEST_F(ComboTest, APowerupHoldsTheTimerAndLeavesAGrace) {
    Start();
    CrashRobots(2);
    Seconds(1);
    TheHero().GetPowerup();
    EXPECT_EQ(Combo().Timer(), Combo().duration);
    Seconds(5);
    EXPECT_GE(Combo().Timer(), Combo().duration);
    EXPECT_EQ(Display().fillImage->FillAmount(), 1);
    MsgType::PowerupLateEnd.Broadcast();
    // The three seconds of grace come on top of the full duration, so here the timer goes beyond
    // the cap of 3 that holds for crates and coins.
    EXPECT_EQ(Combo().Timer(), Combo().duration + 3);
}

TEST_F(ComboTest, TheDisplayShowsFromTwoOnAndFlashesOut) {
    Start();
    CrashRobots(1);
    EXPECT_EQ(Display().group->alpha, 0);
    CrashRobots(1);
    EXPECT_EQ(Display().hitText->Text() + "/" + Display().hitShadowText->Text(), "2/");
    // An inactive label counts as empty, because its old text may still be in place.
    const auto multiplier = [] { return Display().multiText->Object().IsActive() ? Display().multiText->Text() : ""; };
    // 2 + 28 = 30 steps reach the second rate, 1.5, and the label drops the fraction.
    Combo().AddCombo(28);
    EXPECT_EQ(multiplier(), "<size=22>x</size>1") << "one and a half is shown as one";
    // Lets the pop that came with the new rate finish, so that a scale other than 1 could only
    // come from the next crash.
    Seconds(0.5f);
    CrashRobots(1);
    EXPECT_EQ(Display().multiText->Object().LocalScale(), Vec2(1, 1)) << "it pops only when the rate rises";
    Combo().AddCombo(29);
    EXPECT_EQ(multiplier(), "<size=22>x</size>2");

    Combo().ResetCombo();
    CrashRobots(2);
    // The ended combo's flash is still running and keeps the full bar and the old count of 60,
    // while a new combo of 2 goes on unseen behind it.
    Seconds(1.3f);
    EXPECT_EQ(Display().group->alpha, 1);
    EXPECT_EQ(Display().fillImage->FillAmount(), 1) << "the flash shows nothing of the new combo";
    Seconds(0.2f);
    EXPECT_EQ(Display().hitText->Text(), "60");
    EXPECT_EQ(Display().group->alpha, 0);
    EXPECT_EQ(multiplier(), "");
    // The hidden combo was counted all along: the next crash shows 3, with 2 as its shadow.
    CrashRobots(1);
    EXPECT_EQ(Display().hitText->Text() + "/" + Display().hitShadowText->Text(), "3/2");
    EXPECT_EQ(Display().group->alpha, 1);
    Combo().AddCombo(27);
    EXPECT_EQ(multiplier(), "<size=22>x</size>1") << "a new combo pops it again";
}

TEST_F(ComboTest, ACrossedThresholdWithoutAMissionPassesItsTurnOn) {
    Start(1);
    Combo().AddCombo(15);
    // 15 + 30 = 45 passes both 20 and 40 in one step, and the next 30 passes 60. Three thresholds
    // are crossed, yet just one countdown may result.
    Combo().AddCombo(30);
    Combo().AddCombo(30);
    EXPECT_EQ(Countdowns(), 1u);
    Hold(7.1f);
    EXPECT_TRUE(Missions().IsMissionDone(201));
    EXPECT_EQ(Countdowns(), 0u);
}

TEST_F(ComboTest, ACountdownShowsHundredthsStandsStillInAPauseAndRunsOnlyForAnOpenMission) {
    Start();
    Combo().AddCombo(25);
    const auto shown = [] {
        return TheWorld().FindAll<UIMissionTimer>().at(0)->Object().Need<UIMsgText>().msgText->Text();
    };
    EXPECT_EQ(shown(), "3.00");
    Frames();
    EXPECT_EQ(shown(), "2.98");

    // At time scale 0 the four seconds would be more than the countdown needs, but neither it nor
    // the combo moves on.
    Time::SetScale(0);
    Seconds(4);
    Time::SetScale(1);
    EXPECT_FALSE(Missions().IsMissionDone(103));
    Hold(3);
    EXPECT_TRUE(Missions().IsMissionDone(103));

    Combo().ResetCombo();
    Combo().AddCombo(25);
    EXPECT_EQ(Countdowns(), 0u) << "its mission is done";
}

// The combo passes all three thresholds while the mission list is empty, so no countdown starts
// then. The mission is added by hand afterwards, and unmasking it has to start the countdown late.
TEST_F(ComboTest, UnmaskingAKeepComboMissionStartsTheCountdownThatTheComboHasEarned) {
    using enum EMissionConditionType;
    Start();
    for (const EMissionConditionType type : {Keep20Combo, Keep40Combo, Keep60Combo}) {
        Missions().missionDataList.clear();
        Combo().ResetCombo();
        Seconds(1.5f);  // The last countdown fades out.
        Combo().AddCombo(65);
        const ResMission row{.id = 7, .conds = {{type, EMissionConditionComp::GreaterEqual, 5}}};
        MissionData& mission = Missions().missionDataList.emplace_back();
        // The mission points at a row that lives for one pass of the loop. The list is therefore
        // cleared at the start of the next pass and again after the last one.
        mission.res = &row;
        mission.paramlist = {0};

        // This message names mission 8, but the row's id is 7, so it must start nothing.
        MsgType::MissionUnmask.Broadcast(8, GetCoin);
        EXPECT_EQ(Countdowns(), 0u) << static_cast<int>(type);
        mission.Mask(false);
        EXPECT_EQ(Countdowns(), 1u) << static_cast<int>(type);
    }
    Missions().missionDataList.clear();
}

TEST_F(ComboTest, ALongComboPaysTheHerosBonusEveryFourSeconds) {
    Start();
    const_cast<PlayerController::AttrMap&>(TheHero().Attrs())[EHeroAttr::ComboBonus] = 5;
    const_cast<PlayerController::AttrMap&>(TheHero().AttrBases())[EHeroAttr::ComboBonus] = 1;
    // The attributes are written straight into the hero's maps, and InitData then has to run for
    // the hero to take them up.
    TheHero().InitData();
    // At 39 steps no bonus time builds up, so the 4.5 s held here count for nothing. It starts
    // with the fortieth step.
    Combo().AddCombo(39);
    Hold(4.5f);
    Combo().AddCombo(1);
    Hold(3.9f);
    EXPECT_EQ(TheHero().Coins(), 0);
    // 3.9 + 4.2 = 8.1 s at 40 or more, which is two full spans of four seconds at 5 coins each.
    Hold(4.2f);
    EXPECT_EQ(TheHero().Coins(), 10);
}

// Each case starts from a combo of two crashes with a full timer. The first number is the timer
// right after the action, the second how long it then stands still.
TEST_F(ComboTest, WhatStretchesOrHoldsTheTimer) {
    Start();
    const float full = Combo().duration;
    const struct {
        const char* what;
        std::function<void()> action;
        float timer, hold;
    } cases[] = {
        {"stomped missile", [] { MsgType::CrashMissile.Broadcast(false, Stomp); }, 3, 0},
        {"dashed missile", [] { MsgType::CrashMissile.Broadcast(false, Dash); }, full, 0},
        {"dash into a bubble", [] { MsgType::HitBubble.Broadcast(Thing(""), true); }, full + 0.2f, 0.2f},
        {"picked coin", [] { GetCoins(1); }, full + Combo().coinTime, 0.12f},
        {"coin from elsewhere", [] { MsgType::GetCoin.Broadcast(Thing("Coin"), 1); }, full, 0},
        {"dropped crate", Break("Platform", Drop), std::min(3.0f, 2 * full), 0},
    };
    for (const auto& each : cases) {
        Seconds(0.25f);  // Lets a hold run out.
        Combo().ResetCombo();
        CrashRobots(2);
        each.action();
        EXPECT_FLOAT_EQ(Combo().Timer(), each.timer) << each.what;
        EXPECT_FLOAT_EQ(std::max(0.0f, Combo().CoinTimer()), each.hold) << each.what;  // A spent hold may be below 0.
    }
    Seconds(0.25f);
    Combo().ResetCombo();
    MsgType::PowerupGet.Broadcast();
    EXPECT_EQ(Combo().Timer(), 0) << "a power-up keeps a combo, and starts none";
}

TEST_F(ComboTest, BonusTimeStandsInAPowerupAndIsLostBelowForty) {
    // The power-up moves the hero on through the level, and coins from broken things would spoil
    // the check for 0.
    DefineChunks("{name: Open0000, length: 5000, map: .}");  // Nothing for the power-up to break into coins.
    StartRun(0, {"Open0000"});
    Energy().SetDecreaseMod(0);
    const_cast<PlayerController::AttrMap&>(TheHero().Attrs())[EHeroAttr::ComboBonus] = 5;
    const_cast<PlayerController::AttrMap&>(TheHero().AttrBases())[EHeroAttr::ComboBonus] = 1;
    TheHero().InitData();
    Combo().AddCombo(40);
    Hold(3);
    Combo().ResetCombo();
    Frames();
    // 3 + 3.5 s would be enough for a payment if the time from the first combo were kept.
    Combo().AddCombo(40);
    Hold(3.5f);
    EXPECT_EQ(TheHero().Coins(), 0) << "the time before the combo broke is gone";
    TheHero().GetPowerup();
    // 3.5 + 4 s would also pay if the bonus time ran on during the power-up.
    Seconds(4);
    EXPECT_EQ(TheHero().Coins(), 0) << "a power-up holds the bonus";
}

TEST_F(ComboTest, TheRunsEndEndsTheComboAndItsCountdown) {
    Start();
    const int& ends = Count(MsgType::ResetCombo);
    Combo().AddCombo(25);
    ASSERT_EQ(Countdowns(), 1u);
    Combo().RunEnd();
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(Combo().Combo(), 0);
    CrashRobots(3);
    EXPECT_EQ(Combo().Combo(), 0) << "no crash counts once the run is over";
    // Longer than the three-second countdown, which would complete mission 103 if it had outlived
    // the run.
    Seconds(4);
    EXPECT_FALSE(Missions().IsMissionDone(103));
}
