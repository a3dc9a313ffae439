/*
 * Checks single tweens, sequences, easings, shakes and the tweens that are started from tables.
 * Tests start them on one shared box, let time pass, and compare its position and the diary with
 * values worked out by hand. Many of these comparisons are exact, which the frame time chosen by
 * the fixture allows.
 */
#include "engine/scene/Probe.h"
#include "engine/tween/Shake.h"
#include "engine/tween/TableTween.h"

namespace {

class TweenTest : public ProbeTest {
protected:
    // A sixteenth has an exact binary form, so 16 frames make 1 with no rounding error. `box` is
    // initialized before this body runs, so its first frame still has the former frame time.
    TweenTest() { frameTime = 1.0f / 16; }  // Adds up exactly.

    Tween Slide(float to, float seconds) { return MoveX(box, to, seconds).Ease(Ease::Linear); }
    float XAfter(float seconds) {
        Seconds(seconds);
        return box.Object().Position().x;
    }

    Probe& box = NewProbe("Box");
};

TEST_F(TweenTest, ReadsItsStartAfterItsDelayAndCountsEachLegAsALoop) {
    // The delay ends at 1, when x is already 10, so the legs run between 10 and 14. At 1.5 x is
    // 12; at 2.75 it is three quarters of the way back, at 11; the third leg ends at 14. A second
    // OnComplete takes the place of the first.
    Slide(4, 1).Relative().Delay(1).Yoyo(3).OnComplete(Noting("replaced")).OnComplete(Noting("done"));
    Seconds(0.5f);
    box.Object().SetX(10);
    EXPECT_EQ(XAfter(1), 12);
    EXPECT_EQ(XAfter(1.25f), 11);
    EXPECT_EQ(Diary::Take(), "");
    EXPECT_EQ(XAfter(5), 14);
    EXPECT_EQ(Diary::Take(), "done");
}

TEST_F(TweenTest, ASequenceAppendsJoinsAndInserts) {
    // The interval fills 0 to 1, the slide's own delay 1 to 2 and its movement 2 to 3. The joined
    // tween starts with the appended one, at 1, before that delay.
    const Sequence sequence = box.NewSequence().AppendInterval(1).Append(Slide(8, 1).Delay(1));
    sequence.Join(MoveY(box, 2, 0.5f).OnStart(Noting("join"))).AppendCallback(Noting("end"));
    sequence.InsertCallback(0.5f, Noting("insert")).OnComplete(Noting("done"));
    EXPECT_EQ(sequence.Duration(), 3);

    Seconds(1);
    EXPECT_EQ(Diary::Take(), "insert join");
    EXPECT_EQ(XAfter(1.5f), 4);
    // Completing early puts both tweens at their ends and still fires the callback that was
    // waiting at 3.
    sequence.Complete();
    EXPECT_EQ(box.Object().Position(), Vec2(8, 2));
    Seconds(1);
    EXPECT_EQ(Diary::Take(), "end done");
}

TEST_F(TweenTest, AnEmptySequenceCompletesAndAKilledOneDoesNot) {
    box.NewSequence().OnComplete(Noting("empty"));
    const Sequence killed = box.NewSequence().OnComplete(Noting("killed"));
    // Both times fall within the first frame of 1/16, so the kill must hold back a callback due in
    // the same update.
    killed.InsertCallback(0.01f, [killed] { killed.Kill(); }).InsertCallback(0.02f, Noting("after"));
    EXPECT_EQ(Diary::Take(), "");
    Seconds(1);
    EXPECT_EQ(Diary::Take(), "empty");
}

TEST_F(TweenTest, ALoopingSequenceRewindsAndFiresItsCallbacksOnEveryPass) {
    // One pass lasts 2 seconds. At 2.5 the second pass is in its interval and x is back at 0; at
    // 3.5 it is halfway again.
    box.NewSequence()
        .AppendCallback(Noting("a"))
        .AppendInterval(1)
        .Append(Slide(4, 1))
        .AppendCallback(Noting("z"))
        .Loops(2);
    EXPECT_EQ(XAfter(1.5f), 2);
    EXPECT_EQ(XAfter(1), 0);
    EXPECT_EQ(XAfter(1), 2);
    EXPECT_EQ(XAfter(3), 4);
    EXPECT_EQ(Diary::Take(), "a z a z");
}

TEST_F(TweenTest, ASequencePlaysOnWithoutATargetThatIsGone) {
    Probe& target = NewProbe("Target");
    box.NewSequence().Append(Scale(target, 2, 1)).AppendCallback(Noting("end"));
    Seconds(0.5f);
    target.Object().Destroy();
    // Throws away what the destroyed probe noted, so that only the sequence's own entry is left to
    // read.
    Diary::Take();
    Seconds(1);
    EXPECT_EQ(Diary::Take(), "end");
}

TEST_F(TweenTest, ASequenceThatCompletesItselfDoesSoOnce) {
    const Sequence sequence = box.NewSequence().Append(Slide(8, 1)).OnComplete(Noting("done"));
    // Completes the sequence from inside its own update, which must neither skip the rest of the
    // slide nor report twice.
    sequence.InsertCallback(0.25f, [sequence] { sequence.Complete(); });
    EXPECT_EQ(XAfter(0.5f), 8);
    Seconds(1);
    EXPECT_EQ(Diary::Take(), "done");
}

TEST_F(TweenTest, AChangeThatThrowsDoesNotHoldItsSequenceUp) {
    ExpectError("Box: empty reference");
    // `box.other` is never set, so the setter throws whenever the tween changes its value; the
    // error has to be announced beforehand.
    box.NewSequence()
        .Append(TweenFloat(box, 0, 1, 0.25f, [this](float) { box.other->Ping(); }))
        .OnComplete(Noting("done"));
    Seconds(0.5f);
    EXPECT_EQ(Diary::Take(), "done");
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands) {
    Time::SetScale(0);
    Slide(1, 0.5f);
    MoveY(box, 1, 0.5f).Unscaled();
    Seconds(1);
    EXPECT_EQ(box.Object().Position(), Vec2(0, 1));
}

TEST_F(TweenTest, EasesAndCurvesPassThroughKnownPoints) {
    // The keys of a curve are spread over the whole share: with times from 0 to 2, a share of 0.5
    // falls on time 1 and gives 1.2.
    const std::tuple<const char*, float, float> points[] = {
        {"Unset", 0.5f, 0.75f},          {"InCubic", 0.5f, 0.125f},    {"InOutQuart", 0.75f, 0.96875f},
        {"OutBack", 0.5f, 1.0877f},      {"OutBounce", 0.5f, 0.7656f}, {"OutElastic", 0.15f, 1.3536f},
        {"InOutSine", 0.5f, 0.5f},       {"InExpo", 0.9f, 0.5f},       {"[[0, 0], [1, 1.2], [2, 1]]", 0.5f, 1.2f},
        {"[[0, 0], [1, 1]]", 0.3f, 0.3f}};
    for (const auto& [text, share, expected] : points)
        EXPECT_NEAR(Read<Easing>(Node::Parse(text, "test"))(share), expected, 1e-3) << text;
}

TEST_F(TweenTest, AShakeStraysAndComesBack) {
    box.Object().SetX(5);
    ShakePosition(box, 1, {.strength = 2, .vibrato = 50});
    EXPECT_NE(XAfter(0.25f), 5);
    EXPECT_EQ(XAfter(1), 5);
}

TEST_F(TweenTest, TableTweensPauseAsAGroupStopByKindAndCallByName) {
    // Both tweens name the operation that the probe describes as "Ping". The single entry at the
    // end shows that the stopped shake did not report.
    TableTween::MoveTo(box.Object(), {.position = {8, 0}, .time = 1, .easetype = Ease::Linear, .oncomplete = "Ping"});
    TableTween::ShakeScale(box.Object(), {.amount = {1, 1, 0}, .oncomplete = "Ping"});
    EXPECT_EQ(XAfter(0.5f), 4);
    TableTween::PauseAll();
    EXPECT_EQ(XAfter(1), 4);
    TableTween::Stop(box.Object(), "ShakeScale");
    TableTween::ResumeAll();
    EXPECT_EQ(XAfter(1), 8);
    EXPECT_EQ(Diary::Take(), "Box.Ping");
}

}  // namespace
