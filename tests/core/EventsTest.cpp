/*
 * Drives event stories through the real frame loop and watches the messages that come out. Each
 * story ends by sending StageClear, so the count of endings tells whether all the steps before it
 * have ended. Tests that depend on time check shortly before and shortly after the expected
 * moment.
 */
#include "core/events/EventManager.h"
#include "core/events/MsgType.h"
#include "support/GameTest.h"

namespace {

struct EventsTest : GameTest {
    /// A story whose step after `steps` sends "StageClear".
    EventManager& Story(std::string_view steps) {
        // Doubled braces come out as single ones. The steps go into the list unquoted, so one
        // argument may hold several steps separated by commas.
        return Make(fmt::format("{{name: Story, with: {{MessageBroadcast: {{}}, EventManager: {{cameraMoveTime: [1], "
                                "events: [{}, MessageBroadcast.Broadcast(StageClear)]}}}}}}",
                                steps))
            .Need<EventManager>();
    }

    // A reference to a running count, so a test sees new messages without asking again.
    const int& endings = Count(MsgType::StageClear);
};

TEST_F(EventsTest, EmptyStepsAreSkippedAndPastOnesNeverReplayed) {
    const int& starts = Count(MsgType::StageStart);
    EventManager& story = Story("[MessageBroadcast.Broadcast(StageStart), EventManager.EventEnd], []");
    Frames();
    // The first step is long past by now. Invoking it again and ending it once more must leave
    // both counts at 1 and only log a complaint.
    story.InvokeEvent(0);
    story.EventEnd();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(endings, 1);
    EXPECT_THAT(errors.Lines(), testing::Contains("event outdated"));
}

TEST_F(EventsTest, ASleepRunsThroughAPauseAndEndsOnlyItsOwnStep) {
    Time::SetScale(0);
    EventManager& story = Story("EventManager.Sleep(0.5), EventManager.Sleep");
    Frames();
    // Ends the first sleep early, so the second begins at once. The first one's half second still
    // runs out during the wait below, and if that ended the second step, StageClear would arrive
    // before 1.1 seconds.
    story.EventEnd();
    Seconds(1.1f);
    EXPECT_EQ(endings, 0);
    Seconds(0.2f);
    EXPECT_EQ(endings, 1);
}

TEST_F(EventsTest, ACameraMoveIsLinearAndEndsItsStepInGameTime) {
    const SceneObject& camera = Make("{name: Camera, tag: MainCamera, with: {Camera: {}}}");
    Make("{name: CameraPositions, children: [{name: CameraPosition2, at: [10, 0]}]}");
    // At half speed the move of 1 game second takes 2 real ones. After 1 second the camera is
    // halfway, at x = 5 of 10, and at 2.1 seconds the step has still not ended.
    Time::SetScale(0.5f);
    Story("EventManager.CameraToPosEvent(2)");
    Seconds(1);
    EXPECT_NEAR(camera.Position().x, 5, 0.2f);
    Seconds(1.1f);
    EXPECT_EQ(endings, 0);
    Seconds(0.2f);
    EXPECT_EQ(endings, 1);
}

TEST_F(EventsTest, AZoneFiresForTheHerosBodyOncePerSpawn) {
    SceneObject& zone = Make(
        "{name: Zone, layer: Zone, with: {BoxCollider: {isTrigger: true}, MessageBroadcast: {}, "
        "MyEventTrigger: {eventHandler: MessageBroadcast.Broadcast(StageClear)}}}");
    // Puts a visitor into the zone, gives physics three frames to notice it and removes it again.
    // Without gravity it stays where it was made.
    const auto passThrough = [&](const char* tag, bool isTrigger) {
        SceneObject& visitor =
            Make(fmt::format("{{name: Visitor, tag: {}, layer: Player, "
                             "with: {{Body: {{gravityScale: 0}}, BoxCollider: {{isTrigger: {}}}}}}}",
                             tag, isTrigger));
        Frames(3);
        visitor.Destroy();
    };
    passThrough("Player", true);
    passThrough("Magnet", false);
    EXPECT_EQ(endings, 0);
    passThrough("Player", false);
    passThrough("Player", false);
    EXPECT_EQ(endings, 1);
    // Spawning again rearms the zone, which had ignored the second hero body before.
    zone.Send<Behaviour>([](Behaviour& behaviour) { behaviour.OnSpawned(); });
    passThrough("Player", false);
    EXPECT_EQ(endings, 2);
}

}  // namespace
