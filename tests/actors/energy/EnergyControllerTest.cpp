/*
 * Plays real seconds of a run and measures the energy meter: its drain, its gains and losses, the
 * death at zero and the warning. Many tests first bring the meter to a chosen value by adding the
 * difference from the present one. Waits are set just before and just after a limit, so a change
 * to the meter's timings shows up here.
 */
#include <set>

#include "actors/hero/HeroTest.h"
#include "core/base/Tag.h"
#include "engine/widgets/RectTransform.h"
#include "ui/toasts/UIMsgText.h"

class EnergyTest : public HeroTest {
protected:
    void SetUp() override { RunInTheOpen(); }
};

TEST_F(EnergyTest, DrainsAtTheStepsRateAndAGainHoldsTheDrain) {
    Energy().SetDecreaseMod(1);
    // Far beyond the last step, so the last rate applies.
    Energy().currlevel = 99;
    EXPECT_FLOAT_EQ(Energy().CurrSpeed(), 50 * Energy().Rates().back());
    const float before = Energy().Curr();
    Seconds(1);
    EXPECT_NEAR(before - Energy().Curr(), Energy().CurrSpeed(), 0.1f);
    // The gain is capped at the total. The meter is still full after 0.18 s and has begun to fall
    // by 0.28 s, so the hold ends between the two.
    Energy().Add(5000);
    Seconds(0.18f);
    EXPECT_EQ(Energy().Curr(), Energy().total);
    Seconds(0.1f);
    EXPECT_LT(Energy().Curr(), Energy().total);
}

TEST_F(EnergyTest, EachDifficultyStepDrainsAtItsOwnRateAndTheLastHoldsBeyond) {
    StartAfresh();
    RunInTheOpen(4);
    Energy().SetDecreaseMod(1);
    const std::vector<float>& rates = Energy().Rates();
    // With equal rates the loop below would pass even if the step were ignored.
    ASSERT_GT(std::set(rates.begin(), rates.end()).size(), 3u) << "a level whose drain grows";
    // Goes two steps past the table: with 5 rates, steps 5 and 6 must both drain at rates[4].
    for (std::size_t step = 0; step < rates.size() + 2; ++step) {
        Energy().currlevel = static_cast<int>(step);
        Energy().Add(Energy().total - Energy().Curr());
        // Lets the hold that follows a gain run out, so that the measured second is all drain.
        Seconds(0.5f);
        const float before = Energy().Curr();
        Seconds(1);
        EXPECT_NEAR(before - Energy().Curr(), Energy().speed * rates[std::min(step, rates.size() - 1)], 0.1f)
            << "step " << step;
    }
}

TEST_F(EnergyTest, AHitKillsAtOnceAndTheDeadGainNothing) {
    Energy().Add(-5000);
    EXPECT_FALSE(Hero().IsEnabled());
    Energy().Add(100);
    EXPECT_EQ(Energy().Curr(), 0);
}

TEST_F(EnergyTest, TheDrainLeavesASecondToWinSomeBack) {
    Energy().speed = 1000;  // However gentle the level is, a point goes at once.
    Energy().Add(1 - Energy().Curr());
    Energy().SetDecreaseMod(1);
    Seconds(0.9f);
    // Comes 0.9 s after the meter ran dry, just inside the second. The count starts anew: the hero
    // still runs 1.1 s later and is out at 1.4 s.
    Energy().Add(1);
    Seconds(1.1f);
    EXPECT_TRUE(Hero().IsEnabled());
    Seconds(0.3f);
    EXPECT_FALSE(Hero().IsEnabled());
}

TEST_F(EnergyTest, APowerupHalvesChangesWhileTheDrainIsGentle) {
    // Rates on both sides of the limit: at 2 a loss of 200 costs 100, at 2.5 it costs the full
    // 200.
    const_cast<std::vector<float>&>(Energy().Rates()) = {2, 2.5f};
    Hero().GetPowerup();
    for (const auto& [step, lost] : {std::pair{0, 100.0f}, {1, 200.0f}}) {
        Energy().currlevel = step;
        const float before = Energy().Curr();
        Energy().Add(-200);
        EXPECT_FLOAT_EQ(before - Energy().Curr(), lost) << "at a rate of " << Energy().Rates()[step];
    }
}

TEST_F(EnergyTest, ACoinStreakOnAnEmptyMeterKeepsTheHeroGoing) {
    Energy().speed = 1000;
    Energy().Add(1 - Energy().Curr());
    Energy().SetDecreaseMod(1);
    Seconds(0.5f);
    SceneObject& coin = TheWorld().Create("Coin");
    coin.tag = Tag::Pickup;
    // The streak lasts 3 s, far longer than an empty meter allows without gains. The loop waits
    // 0.1 s after its last coin too, so the checks fall 0.5 s and 0.8 s after that coin.
    for (int pickup = 0; pickup < 30; ++pickup, Seconds(0.1f)) MsgType::GetCoin.Broadcast(coin, 1);
    Seconds(0.4f);
    EXPECT_TRUE(Hero().IsEnabled());
    Seconds(0.3f);
    EXPECT_FALSE(Hero().IsEnabled());
}

TEST_F(EnergyTest, TheBarFitsTheHerosLifeAndTheDrainThePlayersPace) {
    // The authored bar is 270 wide for 1000 energy.
    EXPECT_EQ(Energy().Object().Need<RectTransform>().Width(), RoundToInt(270 * Energy().total / 1000 + 12));
    // The pace is set before the run begins, hence a fresh start for each case. A base of 2 gives
    // the same 50 as a base of 0.
    for (const auto& [levelBase, speed] : {std::pair{-1, 40.0f}, {0, 50.0f}, {1, 60.0f}, {2, 50.0f}}) {
        StartAfresh();
        Data().levelBase = levelBase;
        RunInTheOpen();
        EXPECT_FLOAT_EQ(Energy().speed, speed) << "level base " << levelBase;
    }
}

TEST_F(EnergyTest, WarnsOfDangerNoMoreThanOnceInTwelveSeconds) {
    // Fills the meter, waits 4 s for an older message to go, then drops 700 and looks for a new
    // one.
    const auto dips = [this] {
        Energy().Add(1000);
        Seconds(4);
        Energy().Add(-700);
        Frames(2);
        return !TheWorld().FindAll<UIMsgText>().empty();
    };
    EXPECT_TRUE(dips());
    EXPECT_FALSE(dips());
    // The dips come about 4, 8 and 17 s into the test. The second is 4 s after the first warning
    // and stays silent; the third is 13 s after it and may warn.
    Seconds(5);
    EXPECT_TRUE(dips());
}

TEST_F(EnergyTest, TheWarningDoesNotRepeatWhileTheEnergyStaysLow) {
    Energy().Add(-0.7f * Energy().total);
    Seconds(4);
    // Watches each frame from 4 to 14 s after the loss, past the twelve seconds after which a new
    // warning is allowed.
    for (float low = 0; low < 10; low += frameTime, Frames())
        ASSERT_TRUE(TheWorld().FindAll<UIMsgText>().empty()) << "warned again after " << 4 + low << " s";
}

TEST_F(EnergyTest, LossesInQuickSuccessionLeaveTheMeterInPlace) {
    const auto& frame = Energy().Object().Need<RectTransform>();
    const Vec2 place = frame.AnchoredPosition();
    // Four frames apart, each loss comes soon after the one before, so a place noted in
    // mid-movement would add up to a drift.
    for (int hit = 0; hit < 3; ++hit, Frames(4)) Energy().Add(-10);
    Seconds(0.5f);
    EXPECT_LT(glm::distance(frame.AnchoredPosition(), place), 0.001f);
}

TEST_F(EnergyTest, APowerupGivesAMeterInDangerTwoAndAHalfSecondsOfItsDrain) {
    Energy().SetDecreaseMod(1);
    // At a fifth of the total the meter is in danger: a drain of 50 a second would give 125. At
    // half it is not, and gains nothing.
    for (const auto& [share, seconds] : {std::pair{0.2f, 2.5f}, {0.5f, 0.0f}}) {
        Energy().Add(share * Energy().total - Energy().Curr());
        const float before = Energy().Curr();
        Hero().GetPowerup(3);
        EXPECT_NEAR(Energy().Curr() - before, seconds * Energy().CurrSpeed(), 0.01f) << "at " << share;
    }
}
