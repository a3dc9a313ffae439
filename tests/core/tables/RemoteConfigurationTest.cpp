/*
 * Checks how values fetched over HTTP take precedence over the game's own tables, using a server
 * on the local machine. StartAgainst sets the host, restarts the game and creates Res, which sends
 * the request. PlayUntilAnswered then runs frames until the client is idle, after which Hardcode
 * gives the value in force. The last two tests pass text directly to Processjson and need no
 * server.
 */
#include <chrono>
#include <thread>

#include "core/rules/Tuning.h"
#include "core/tables/Res.h"
#include "platform/Platform.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

using namespace std::chrono_literals;
using MyDebug::Hardcode;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct RemoteConfigurationTest : GameTest {
    /// Far above what a frame or a quit takes on a busy machine, and far below the request's time-out.
    static constexpr auto noDelay = 2s;

    // Measures real time with the steady clock, because the question is how long the caller is
    // held up and not how far game time has moved.
    static auto TimeOf(auto work) {
        const auto start = std::chrono::steady_clock::now();
        work();
        return std::chrono::steady_clock::now() - start;
    }

    void StartAgainst(const LoopbackServer& server) {
        // The host must be set before the restart, since the new game starts with the options as
        // they are then.
        options.settings.configHost = server.Host();
        Restart();
        EXPECT_LT(TimeOf(Res::Instance), noDelay);
    }

    void PlayUntilAnswered() {
        while (Platform::Current().http.IsBusy()) {
            // A failed ASSERT leaves only this helper, not the test that called it. It also ends
            // the loop, so one slow frame is enough to stop waiting.
            ASSERT_LT(TimeOf([this] { Frames(); }), noDelay);
            std::this_thread::sleep_for(1ms);
        }
    }

    // Read while the fixture is built, before any test names a host, so it is the table's own
    // figure.
    const int tableValue = Hardcode("staminacd");
};

TEST_F(RemoteConfigurationTest, AGoodReplyOverridesTheValuesThatItHolds) {
    const int capacity = Hardcode("staminatotal");
    // The reply mixes forms on purpose: a number, a number as text with spaces and a plus sign, a
    // key that must not be taken over, and a number that is later read as a string.
    const LoopbackServer server(
        {R"({"staminacd": 7, "staminacost": " +12 ", "giftbase": 1, "version": 2, "updatedesc_cn": "更新"})"});
    options.store = GamePlatform::AndroidChina;
    StartAgainst(server);
    // Until the answer has been processed, the table stays in force.
    EXPECT_EQ(Hardcode("staminacd"), tableValue);
    // A second Res in the scene must not ask again, so the server sees exactly one request.
    Make("{name: Second, with: {Res: {}}}");
    PlayUntilAnswered();

    const Res& res = Res::Instance();
    EXPECT_THAT(server.Requests(), ElementsAre("/brightkilnworks/rollbumpkins/master/conf3.json"));
    EXPECT_EQ(Hardcode("staminacd"), 7);
    EXPECT_EQ(Hardcode("staminacost"), 12);
    EXPECT_EQ(Hardcode("staminatotal"), capacity);
    EXPECT_NE(Hardcode("giftbase"), 1);
    EXPECT_EQ(Hardcode("needupdate"), -1);
    // For a key without a value the two ways of asking differ: Hardcode gives -1, GetIntValue
    // gives 0.
    EXPECT_EQ(res.GetIntValue("needupdate"), 0);
    EXPECT_EQ(res.GetStringValue("version") + res.GetStringValue("updatedesc_cn") + res.GetStringValue("updatedesc_en"),
              "2更新");
}

TEST_F(RemoteConfigurationTest, ABadOrHugeReplyLeavesTheTableInForce) {
    ExpectError("not a JSON object");
    const std::string good = R"({"staminacd": 7})";
    // Three of the cases contain the good object, so they show that the whole reply is judged: by
    // what stands around it, by its status and by its size. The 100,000 nested brackets would
    // exhaust the stack of a parser that recursed without a limit.
    const std::pair<LoopbackServer::Reply, const char*> cases[] = {
        {{"<html>" + good}, "not a JSON object"},
        {{std::string(100'000, '[') + std::string(100'000, ']')}, "not a JSON object"},
        {{good, 404}, "ERROR: HTTP status 404"},
        {{good + std::string(20'000'000, ' ')}, "ERROR: the reply is too large"},
    };
    for (const auto& [reply, logged] : cases) {
        const LoopbackServer server(reply);
        StartAgainst(server);
        PlayUntilAnswered();
        EXPECT_EQ(Hardcode("staminacd"), tableValue);
        EXPECT_THAT(errors.Lines().back(), HasSubstr(logged));
    }
}

TEST_F(RemoteConfigurationTest, AReplyThatNeverComesHoldsUpNeitherFramesNorQuitting) {
    const LoopbackServer server({.isHeld = true});
    StartAgainst(server);
    // Timing starts only once the request has arrived, so the frames really run with an answer
    // outstanding.
    ASSERT_TRUE(server.WaitForRequests(1));
    EXPECT_LT(TimeOf([this] { Frames(100); }), noDelay);
    EXPECT_TRUE(Platform::Current().http.IsBusy());
    EXPECT_LT(TimeOf([this] { game.reset(); }), noDelay);
}

TEST_F(RemoteConfigurationTest, WithoutAHostThereIsNoRequest) {
    Res::Instance();
    EXPECT_FALSE(Platform::Current().http.IsBusy());
}

TEST_F(RemoteConfigurationTest, ProcessingStopsAtTheFirstBadKey) {
    ExpectError("staminacd");
    for (const char* bad : {R"("x": {"staminacd": 7})", R"("staminacd": 7.5)", R"("staminacd": 9999999999)"}) {
        Restart();
        // The order in the reply does not decide what is taken: staminatotal stands behind the bad
        // key and gets through, while staminaadd stands before it and does not.
        Res::Instance().Processjson(fmt::format(R"({{"staminaadd": 3, {}, "staminatotal": 99}})", bad));
        EXPECT_THAT(Res::Instance().intValueDict, ElementsAre(testing::Pair("staminatotal", 99))) << bad;
    }
    EXPECT_THAT(errors.Lines(), testing::Not(testing::Contains("done")));
}

TEST_F(RemoteConfigurationTest, AWholeNumberOutsideItsRangeIsRefusedAndTheTableStays) {
    ExpectError("outside");
    Res& res = Res::Instance();
    const auto take = [&res](const char* key, std::int64_t value) {
        // Without the clearing, a value accepted by an earlier call would answer for one that is
        // refused now.
        res.intValueDict.clear();
        res.Processjson(fmt::format(R"({{"{}": {}}})", key, value));
        return Hardcode(key);
    };
    for (const auto [key, least, most] : Res::RemoteIntegers()) {
        const int table = Hardcode(key);
        // -1 stands for a key without a table value, so there is no figure to hold against the
        // range.
        if (table != -1) {
            EXPECT_TRUE(table >= least && table <= most) << key;
        }
        // Widened to 64 bits first, because stepping past a limit at the very edge of int would
        // overflow. Results that no int can hold are then passed over.
        for (const std::int64_t wrong : {std::int64_t{least} - 1, std::int64_t{most} + 1}) {
            if (wrong < std::numeric_limits<int>::min() || wrong > std::numeric_limits<int>::max()) continue;
            EXPECT_EQ(take(key, wrong), table) << key << " " << wrong;
            EXPECT_THAT(errors.Lines().back(), HasSubstr(key));
        }
        // Both ends of the range belong to it.
        EXPECT_EQ(take(key, least), least) << key;
        EXPECT_EQ(take(key, most), most) << key;
    }
}

}  // namespace
