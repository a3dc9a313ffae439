/*
 * Repeats the same moves at different frame rates and checks that distances, heights and paces do
 * not depend on the length of a frame. Measurements go through ExpectSteady, which starts a new
 * game for each rate and compares the results, or through loops over `rates` with tighter
 * tolerances. Other cases mix in stalled frames or follow the hero frame by frame, where an
 * average would hide a jolt.
 */
#include <algorithm>

#include "HeroTest.h"

/// Rates far apart, and some whose frames do not divide a dash's 0.24 s evenly.
constexpr float rates[] = {10, 30, 60, 75, 144, 240};

class HeroFrameRateTest : public HeroTest {
protected:
    /// At 30, 60 and 144 frames a second the measure is the same to within 5%, and near what MOVES.md says.
    void ExpectSteady(float documented, const std::function<float()>& measure) {
        std::vector<float> values;
        for (float rate : {30, 60, 144}) {
            RunAt(rate);
            values.push_back(measure());
        }
        // The spread is judged against the smallest value: if that is 5.9, the largest must stay
        // below 6.195. The documented figure is compared with the result at 60 frames a second,
        // the middle entry.
        const auto [least, most] = std::ranges::minmax(values);
        EXPECT_LT(most, least * 1.05f) << testing::PrintToString(values);
        EXPECT_NEAR(values[1], documented, documented * 0.05f);
    }

    /// How far the dash that is asked for now goes, whether it starts at once or has to wait.
    Vec2 DashOffset() {
        const int dashes = Hero().CurrDashCount();
        Vec2 start = Hero().Position();
        Hero().Dash();
        // While the press waits the hero runs on, so the start is moved along each frame. It ends
        // up as the position just before the frame in which the count changed, and the run-up is
        // not counted as dash.
        while (Hero().CurrDashCount() == dashes) {
            start = Hero().Position();
            Frames();
        }
        FinishDash();
        return Hero().Position() - start;
    }

    /// Drops the hero onto a tile, and gives how far it then rises above the top of that.
    float BounceOff(std::string_view tile, float centre, float top) {
        Hero().SetNormalSpeed(0);
        LiftTo(top + 1.5f);
        Put(tile, 0, centre);
        RunUntil([] { return Hero().SpeedY() > 5; });
        return PeakWithin(0.5f) - top;
    }

    /// Frames of 1/60 s, of which every seventh stalls.
    void Stutter(int frames, const std::function<void()>& check) {
        for (int frame = 1; frame <= frames; ++frame) {
            // Frames 7, 14, 21 and so on last half a second, thirty times as long as the others.
            frameTime = frame % 7 == 0 ? 0.5f : 1.0f / 60;
            Frames();
            check();
        }
    }
};

TEST_F(HeroFrameRateTest, ADashGoesAsFar) {
    ExpectSteady(6, [this] { return DashOffset().x; });
}

TEST_F(HeroFrameRateTest, ADashThatWaitedGoesAsFar) {
    ExpectSteady(6, [this] {
        DashOffset();
        return DashOffset().x;
    });
}

TEST_F(HeroFrameRateTest, ADashUpwardGoesAsHigh) {
    ExpectSteady(4.2f, [this] {
        Hero().FloatStart();
        Hero().SetDashup(true);
        return DashOffset().y;
    });
}

TEST_F(HeroFrameRateTest, ADashUpwardClimbsItsWholeHeightAtAnyRateAndFlightGoesOnAtItsOwnPace) {
    // That is 4.26 units, to be met within 0.02 at each rate.
    constexpr float height = 6 * 0.71f;
    std::vector<float> paces;
    for (float rate : rates) {
        for (bool flying : {false, true}) {
            RunAt(rate);
            if (flying) Hero().FloatStart();
            Hero().SetDashup(true);
            EXPECT_NEAR(DashOffset().y, height, 0.02f) << rate << " a second" << (flying ? ", flying" : "");
            if (!flying) continue;
            const float before = Feet();
            // The rounded number of frames seldom lasts exactly 0.1 s: at 144 a second it is 14
            // frames, or 0.097 s. The pace is therefore divided by the time that really passed.
            const int frames = RoundToInt(0.1f / frameTime);
            Frames(frames);
            paces.push_back((Feet() - before) / (frames * frameTime));
        }
    }
    const auto [least, most] = std::ranges::minmax(paces);
    EXPECT_LT(most - least, 0.1f) << testing::PrintToString(paces);
}

TEST_F(HeroFrameRateTest, ADashReleasedByAKnockBackGoesItsWholeLengthAtAnyRate) {
    for (float rate : rates) {
        RunAt(rate);
        Hero().Backlash();
        Hero().Dash();
        RunUntil([] { return !Hero().IsBacklashing(); });
        ASSERT_TRUE(Hero().IsDashing()) << rate;
        // The start is read after the release has been seen, so the whole 6 units must still lie
        // ahead. At 10 frames a second a single lost frame would cost 0.1 / 0.24 of the dash, or
        // 2.5 units.
        const float start = HeroX();
        FinishDash();
        EXPECT_NEAR(HeroX() - start, 6, 0.02f) << rate << " a second";
    }
}

TEST_F(HeroFrameRateTest, BouncesGoAsHigh) {
    ExpectSteady(1.85f, [this] { return BounceOff("BumpTile", 1, 1.9f); });
    ExpectSteady(3.2f, [this] { return BounceOff("Spring", 0.5f, 0.85f); });
}

TEST_F(HeroFrameRateTest, StalledFramesAtTopSpeedKeepTheHeroBetweenGroundAndCeiling) {
    RunInTheOpen();
    Hero().GetPowerup();
    Hero().OnWindStart();
    float lowest = 0, highest = 0;
    // Flight and falling alternate, so the stalls strike both near the ceiling and near the
    // ground. The first lap is twice as long as the others and has 12 stalls in its 90 frames.
    for (int lap = 0; lap < 6; ++lap) {
        if (lap % 2 == 0)
            Hero().FloatStart();
        else
            Hero().FloatStop();
        Stutter(lap == 0 ? 90 : 45, [&] {
            lowest = std::min(lowest, Feet());
            highest = std::max(highest, Hero().Bounds().max.y);
        });
    }
    EXPECT_NEAR(lowest, ground, 0.05f);
    EXPECT_NEAR(highest, ceiling, 0.15f);
}

TEST_F(HeroFrameRateTest, TheHeroRunsEvenlyOverTheSeamsBetweenCrates) {
    for (float rate : {30, 60, 144}) {
        RunAt(rate);
        Hero().SetNormalSpeed(14);
        LiftTo(1.05f);
        // Sixteen crates side by side reach 15.5 units ahead. One second at speed 14 covers 14
        // units, so the hero stays on the row throughout.
        for (int ahead = 0; ahead < 16; ++ahead) Put("Crate", ahead);
        const int& crashes = Count(MsgType::Crash);
        for (int frame = 0; frame < rate; ++frame) {
            const float before = HeroX();
            Frames();
            // Each frame is checked by itself, because a hitch at a seam would vanish in the
            // total. At 60 a second a step is 0.233 units.
            ASSERT_NEAR(HeroX() - before, 14 / rate, 0.005f) << rate << " a second, frame " << frame;
            ASSERT_NEAR(Feet(), ground + 1, 0.06f);
        }
        EXPECT_EQ(crashes, 0);
    }
}
