/*
 * Runs probes through frames, loads, pooling and destruction and compares what they wrote in a
 * shared diary, so a missing, repeated or misplaced call shows up as different text. Diary::Take
 * hands over the text and empties the diary, so a step is compared alone only if what came before
 * it was taken. Errors that a step is meant to raise are announced beforehand with ExpectError.
 */
#include "engine/pool/Pool.h"
#include "engine/scene/Probe.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Routine.h"

AUTHORABLE(Probe);

namespace {

constexpr Message<int> Counted{"Counted"};

Routine NoteLater() {
    co_await Wait::Seconds(0.09f);
    Diary::Note("routine");
}

// The reference is followed only after a frame has passed, so an empty one throws inside the
// resumed routine and not where it is started.
Routine PingLater(Ref<Probe> probe) {
    co_await Wait::NextFrame();
    probe->Ping();
}

class LifetimeTest : public ProbeTest {
protected:
    /// One of everything that has an owner.
    static void Schedule(Probe& probe) {
        // The three timed ones are due at 0.09 seconds, well within the 0.2 that WhatFires lets
        // pass; the listener waits for its broadcast.
        probe.After(0.09f, Noting("call"));
        probe.NewSequence().InsertCallback(0.09f, Noting("sequence"));
        probe.StartRoutine(NoteLater());
        probe.Listen(Counted, Noting("message"));
    }

    std::string WhatFires() {
        Frames();
        // Drops what the hooks wrote on starting, so that just the scheduled notes are returned.
        Diary::Take();
        Seconds(0.2f);
        Counted.Broadcast(1);
        return Diary::Take();
    }

    static Probe& SpawnPair(Vec2 at = {0, 0}) {
        return Pool::Named("Test").Spawn<Probe>(Template::Named("ProbePair"), at);
    }
};

TEST_F(LifetimeTest, HooksRunInTheirOrder) {
    Time::SetFixedStep(frameTime);
    // Only A notes its frames, so B is missing from Fixed, Frame and Late.
    SceneObject& a = Make("{name: A, with: {Probe: {frames: true}}, children: [{name: B, with: {Probe: }}]}");
    EXPECT_EQ(Diary::Take(), "A.Create B.Create A.Enable B.Enable");

    a.Need<Probe>().After(0, Noting("call"));
    a.Need<Probe>().NewSequence().OnComplete(Noting("tween"));
    Frames();
    EXPECT_EQ(Diary::Take(), "A.Start B.Start A.Fixed A.Frame tween call A.Late");

    a.SetActive(false);
    Frames();
    a.SetActive(true);
    EXPECT_EQ(Diary::Take(), "A.Disable B.Disable A.Enable B.Enable");

    a.Destroy();
    Frames();
    EXPECT_EQ(Diary::Take(), "A.Disable B.Disable A.Destroy B.Destroy");
}

TEST_F(LifetimeTest, AHookMayDestroyItselfAndOthers) {
    Probe &a = NewProbe("A"), &b = NewProbe("B"), &c = NewProbe("C");
    const Ref<Probe> gone = b;
    b.notesFrames = c.notesFrames = true;
    // With time standing still no fixed step falls due, which leaves Frame and Late in the diary.
    Time::SetScale(0);
    a.on["Frame"] = [&] {
        b.Object().Destroy();
        a.Object().Destroy();
    };
    Frames();
    // B goes before its turn in this frame and so never notes its Frame.
    EXPECT_EQ(Diary::Take(), "B.Disable B.Destroy A.Disable A.Destroy C.Frame C.Late");

    NewProbe("TakesTheSlot");
    // A new object in the freed slot must not bring the old reference back to life, or the Ping
    // below would reach a stranger.
    EXPECT_FALSE(gone);
    c.on["Frame"] = [&] { gone->Ping(); };
    ExpectError("C: empty reference to Probe");
    Frames();
    // The throw ends the hook alone: C still gets its Late in the same frame.
    EXPECT_EQ(Diary::Take(), "C.Frame C.Late");
}

TEST_F(LifetimeTest, WhatIsBeingDestroyedTakesNoChildren) {
    Probe& probe = NewProbe("A");
    probe.on["Destroy"] = [&] { TheWorld().Create("Orphan", &probe.Object()); };
    ExpectError("A is gone");
    probe.Object().Destroy();
    EXPECT_TRUE(TheWorld().Objects().empty());
}

TEST_F(LifetimeTest, ARoutineThatThrowsEnds) {
    ExpectError("A: empty reference");
    Probe& probe = NewProbe("A");
    probe.StartRoutine(PingLater(nullptr));
    Frames(3);
    // One error over three frames shows that the routine is not resumed after its throw.
    EXPECT_EQ(errors.Lines().size(), 1u);
}

TEST_F(LifetimeTest, NothingFiresForAnOwnerThatIsGoneOrRespawned) {
    Schedule(NewProbe("Stays"));
    EXPECT_EQ(WhatFires(), "sequence routine call message");
    // Its listener would otherwise answer the broadcast of the next case too.
    Find("Stays").Destroy();

    Schedule(NewProbe("Destroyed"));
    Find("Destroyed").Destroy();
    EXPECT_EQ(WhatFires(), "");

    Probe& pooled = SpawnPair();
    Schedule(pooled);
    Schedule(*pooled.other);
    Despawn(pooled.Object());
    // Scheduled once more while it lies in the pool: this must not outlast the respawn either.
    Schedule(pooled);
    // Unless the same object comes back, the silence below would prove nothing about respawning.
    ASSERT_EQ(&SpawnPair(), &pooled);
    EXPECT_EQ(WhatFires(), "");

    Schedule(pooled);
    pooled.Object().SetActive(false);
    pooled.Object().SetActive(true);
    // Switching off ends routines, while sequences, calls and listeners live through it.
    EXPECT_EQ(WhatFires(), "sequence call message");
}

TEST_F(LifetimeTest, APoolPlacesThenEnablesAndTakesBackOnce) {
    Probe& first = SpawnPair();
    first.Object().SetLocalScale(5);
    // Despawning again from within the hook, like the second call below, must add nothing to the
    // diary.
    first.on["Despawned"] = [&] { Despawn(first.Object()); };
    Diary::Take();
    Despawn(first.Object());
    Despawn(first.Object());
    EXPECT_EQ(Diary::Take(), "ProbePair.Despawned Inner.Despawned ProbePair.Disable Inner.Disable");

    // Checked while enabling, so the place must be set by then. The inner probe stands 2 to the
    // right of x = 3; a scale of 5 left from the last use would move it elsewhere.
    first.on["Enable"] = [&] { EXPECT_EQ(first.other->Object().Position(), Vec2(5, 4)); };
    EXPECT_EQ(&SpawnPair({3, 4}), &first);
    EXPECT_EQ(Diary::Take(), "ProbePair.Enable Inner.Enable ProbePair.Spawned Inner.Spawned");
    EXPECT_NE(&SpawnPair(), &first);
    EXPECT_EQ(Pool::Named("Test").Size(), 2u);
}

TEST_F(LifetimeTest, ListenersMayComeAndGoDuringABroadcast) {
    Probe &a = NewProbe("A"), &b = NewProbe("B"), &c = NewProbe("C");
    // During the broadcast of 7, B is dropped before its turn and stays silent, and the listener
    // added here hears nothing until 8, when it comes after C, having joined last.
    a.Listen(Counted, [&](int count) {
        Diary::Note(fmt::format("a{}", count));
        a.Unlisten(Counted);
        b.UnlistenAll();
        a.Listen(Counted, Noting("late"));
    });
    b.Listen(Counted, Noting("b"));
    c.Listen(Counted, &Probe::Ping);
    Counted.Broadcast(7);
    EXPECT_EQ(Diary::Take(), "a7 C.Ping");
    Counted.Broadcast(8);
    EXPECT_EQ(Diary::Take(), "C.Ping late");

    ExpectError("wrong arguments");
    // Messages meet by name, so this one reaches the listeners of Counted but brings no int, and
    // none of them is called.
    Message<>{"Counted"}.Broadcast();
    EXPECT_EQ(Diary::Take(), "");
}

TEST_F(LifetimeTest, ALoadWaitsToBeAllowedThenReplacesTheSceneAndClearsTheBus) {
    Probe& survivor = NewProbe("Survivor");
    survivor.Object().SurviveLoads();
    survivor.Listen(Counted, Noting("message"));
    NewProbe("Old");
    TheScenes().SetNames({"probes"});
    TheScenes().OnLoaded(survivor, [](int index) { Diary::Note(fmt::format("loaded{}", index)); });

    TheScenes().LoadHeldBack(0);
    Frames(3);
    // However many frames pass, a load held back stops at this progress and no scene becomes
    // current.
    EXPECT_EQ(TheScenes().Progress(), Scenes::readyProgress);
    EXPECT_EQ(TheScenes().Current(), -1);

    TheScenes().AllowActivation();
    Frames();
    Counted.Broadcast(1);
    // No "message" here: the load drops even the listener of the survivor, whose OnLoaded call
    // still comes, between the enabling and the start of the new objects.
    EXPECT_EQ(Diary::Take(), "Old.Disable Old.Destroy A.Create B.Create A.Enable B.Enable loaded0 A.Start B.Start");
    EXPECT_EQ(Find("A").Need<Probe>().other.Get(), Find("B").Get<Probe>());

    // What was built from is let go of, so the scene is read again for its next load.
    TheScenes().Load(0);
    Frames(2);
    EXPECT_THAT(Diary::Take(), testing::HasSubstr("A.Destroy B.Destroy A.Create B.Create"));
    // The link must lead to the newly made B, not to the one destroyed by this load.
    EXPECT_EQ(Find("A").Need<Probe>().other.Get(), Find("B").Get<Probe>());
}

TEST_F(LifetimeTest, ANewParentKeepsThePlaceEvenWhenItIsScaledToNothing) {
    SceneObject& turned = Make("{name: Turned, at: [1, 1], angle: 90, scale: 2}");
    SceneObject& child = Make("{name: Child, at: [1, 5]}");
    child.SetParent(&turned);
    // From (1, 1) to (1, 5) is (0, 4); turned back by 90 degrees that is (4, 0), and halved for
    // the scale of 2 it is (2, 0).
    EXPECT_NEAR(glm::distance(child.LocalPosition(), Vec2(2, 0)), 0, 1e-5);
    EXPECT_EQ(child.WorldScale(), Vec2(1, 1));
    EXPECT_EQ(child.Angle(), 0);

    child.SetParent(&Make("{name: Flat, at: [3, 3], scale: 0}"));
    child.SetPosition({9, 9});
    // Under a scale of 0 any local place lands on the parent, so (9, 9) cannot be reached, but the
    // position must stay a finite number.
    EXPECT_EQ(child.Position(), Vec2(3, 3));
}

TEST_F(LifetimeTest, ApplicationsOneAfterAnotherShareNoSlots) {
    const Ref<SceneObject> kept = Make("{name: Kept, with: {Probe: }}");
    const std::size_t slots = App().Handles().Size();
    for (int i = 0; i < 10; ++i) Make("{name: Gone}").Destroy();
    Frames();

    Restart();
    const Ref<SceneObject> fresh = Make("{name: Kept, with: {Probe: }}");
    EXPECT_TRUE(fresh && !kept);
    // The same single object needs as many slots as it did at first, so the ten made and destroyed
    // before the restart leave no trace.
    EXPECT_EQ(App().Handles().Size(), slots);
}

}  // namespace
