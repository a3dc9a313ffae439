/*
 * Sends log events and compares the reports that reach the platform's analytics. The arguments of
 * an event can become part of its name, a parameter or nothing at all, depending on the event. The
 * store chosen in the options also decides which events send something, so the test of the China
 * build restarts the game first.
 */
#include "core/analytics/LogManager.h"
#include "engine/base/BuildInfo.h"
#include "platform/Platform.h"
#include "support/GameTest.h"

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

namespace {

using LogManagerTest = GameTest;

TEST_F(LogManagerTest, EventsTakeTheirNamesAndParametersFromTheArguments) {
    const struct {
        LogEvent event;
        std::vector<AnalyticsValue> args;
        const char* name;
        // Each expected list ends with a comma because the version always follows it, and an empty
        // list then needs no special case. In Revive the 1200 must not show up among the
        // parameters.
        const char* parameters;
    } cases[] = {
        {LogEvent::OpenChest, {1}, "OpenChest1", ""},
        {LogEvent::MissionComplete, {203, 4}, "Mission203", R"("run":4,)"},
        {LogEvent::Revive, {6, 1200}, "Revive", R"("level":6,)"},
        {LogEvent::WatchFail, {"Double", 2, "null"}, "WatchFailDouble", R"("level":2,"msg":"null",)"},
    };
    for (const auto& [event, args, name, parameters] : cases) {
        LogManager::Log(event, args);
        // Matching the end of the report covers the full parameter list, so an extra parameter
        // would fail.
        EXPECT_THAT(Reports().back(), EndsWith(fmt::format(R"("name":"{}","parameters":{{{}"version":"{}"}}}})", name,
                                                           parameters, BuildInfo::Version())));
    }
}

TEST_F(LogManagerTest, SilentAndIncompleteEventsSendNothing) {
    ExpectError("too few arguments");
    for (const LogEvent event : {LogEvent::Register, LogEvent::Login, LogEvent::UIEnter, LogEvent::GetGift})
        LogManager::Log(event, {1});
    EXPECT_THAT(Reports(), ElementsAre());
}

TEST_F(LogManagerTest, ALevelUpAlsoUpdatesTheAccount) {
    Data().account = Platform::Current().analytics.SetAccount("player");
    Data().level = 5;
    LogManager::Log(LogEvent::LevelUp, {5});
    // Three reports are expected in this order: one that is left open, the event itself, and then
    // the new level for the account.
    EXPECT_THAT(Reports(), ElementsAre(testing::_, HasSubstr("LevelUp"),
                                       HasSubstr(R"("accountLevel","name":"player","parameters":{"level":5})")));
}

TEST_F(LogManagerTest, TheChinaBuildTellsItsChannelFirst) {
    options.store = GamePlatform::AndroidChina;
    Restart();
    Data().openid = "player";
    for (const LogEvent event : {LogEvent::Register, LogEvent::Login, LogEvent::LevelUp}) LogManager::Log(event, {2});
    // Three calls give four reports. Register and Login send only their channel message, while
    // LevelUp sends type 3 and then its usual event.
    EXPECT_THAT(Reports(), ElementsAre(HasSubstr(R"("type":2)"), HasSubstr(R"("type":1)"), HasSubstr(R"("type":3)"),
                                       HasSubstr("LevelUp")));
}

}  // namespace
