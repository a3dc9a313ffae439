/*
 * Runs orders against a local server that plays the order service, from opening an order to the
 * grant of its goods. An order waits in the save's list of orders until a verdict moves it to the
 * claimed or the invalid ones, and goods are granted only for a paid verdict that the save can
 * hold. The tests interrupt this path with kills, power cuts, destroyed scenes, silent servers and
 * a full disk. They call Connect before they open an order, as it sets the server's address, a
 * fresh data folder and the coins to count from.
 */
#include <thread>

#include "core/rules/Constants.h"
#include "core/rules/Tuning.h"
#include "core/text/Text.h"
#include "engine/time/Routine.h"
#include "engine/widgets/Label.h"
#include "platform/Platform.h"
#include "platform/save/SaveDatabase.h"
#include "run/flow/GameManager.h"
#include "services/channel/AndroidSdkManager.h"
#include "services/channel/Orders.h"
#include "services/store/IAPItem.h"
#include "services/store/ShopItems.h"
#include "support/GameTest.h"
#include "support/LoopbackServer.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Reply = LoopbackServer::Reply;

// The three verdicts: 0 grants the goods and claims the order, 1 makes it invalid, and 2 claims it
// without a grant.
const Reply paid{R"({"result": 0})"}, invalid{R"({"result": 1})"}, claimed{R"({"result": 2})"};

class OrdersTest : public GameTest {
protected:
    void Connect(const LoopbackServer& server) {
        options.store = GamePlatform::AndroidChina;
        options.settings.orderHost = server.Host();
        // A new folder for each call, so a test that connects in a loop starts from an empty save
        // every time.
        options.dataFolder = folders.emplace_back().Path();
        Restart();
        // Read after the restart, so that PacksGranted counts from the new save.
        coinsAtStart = Data().coin;
    }

    /// Runs frames until no request is under way.
    /// Until the service has been idle for some frames: a check that has its answer takes a frame or two to ask
    /// about the next order, and the service is idle in between.
    void Settle() {
        constexpr int idleRounds = 5;
        for (int idle = 0; idle < idleRounds;) {
            // The server answers in real time, which frames alone do not let pass.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(2);
            // One busy round starts the count again: after three idle rounds and a busy one, five
            // more idle ones are needed.
            idle = Platform::Current().http.IsBusy() ? 0 : idle + 1;
        }
    }

    /// Goes on from the files as they are now, as after a kill: nothing that quitting would write is in them.
    void Kill() {
        std::filesystem::copy(options.dataFolder, folders.emplace_back().Path());
        // The copy was taken while the old game was still running, and the restart goes on from
        // that copy, so whatever the old game writes as it ends stays behind in the old folder.
        options.dataFolder = folders.back().Path();
        Restart();
    }

    /// Goes on from the save's file alone, as after a power cut that took its journal.
    void PowerCut() {
        std::filesystem::copy_file(options.dataFolder + "/file0817.txt", folders.emplace_back().File("file0817.txt"));
        options.dataFolder = folders.back().Path();
        Restart();
    }

    // Counts whole packs: if a pack held 100 coins, 100 more than at the start would give 1 and
    // 200 would give 2, so a double grant shows.
    int PacksGranted() const { return (Data().coin - coinsAtStart) / MyDebug::Hardcode("iapcoinpkg1"); }
    static AndroidSdkManager& Sdk() { return AndroidSdkManager::Instance(); }

    void TearDown() override {
        // The folders belong to this class and are destroyed before the members of its base, so
        // the game that uses them has to end first.
        game.reset();
        // The fault is static and would otherwise still be set in the next test.
        SaveDatabase::Faults::onWrite.reset();
    }

    int coinsAtStart = 0;
    // A deque leaves its elements in place when it grows at the end, and the older folders stay
    // until the test is over.
    std::deque<TemporaryFolder> folders;
};

TEST_F(OrdersTest, OnlyAPaidOrderIsGrantedAndOnlyAVerdictSettlesOne) {
    struct Case {
        Reply reply;
        int packs;
        std::size_t pending, claimed, invalid;
    };
    // The last two settle nothing, so their order stays pending: one lacks only the space that the
    // paid reply has before its 0, and the other has the right text with status 500.
    const Case cases[] = {{paid, 1, 0, 1, 0},
                          {invalid, 0, 0, 0, 1},
                          {claimed, 0, 0, 1, 0},
                          {{R"({"result":0})"}, 0, 1, 0, 0},
                          {{paid.text, 500}, 0, 1, 0, 0}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.reply.text);
        const LoopbackServer server(each.reply);
        Connect(server);
        const std::string order = Orders::Open("coinpkg1");
        Sdk().StartQuery();
        Settle();
        EXPECT_THAT(server.Requests(), ElementsAre("/api/user?userid=" + order));
        // What follows is read back from the files after a restart, so a grant that was made only
        // in memory would not pass.
        Kill();
        EXPECT_EQ(PacksGranted(), each.packs);
        EXPECT_EQ(Data().orders->size(), each.pending);
        EXPECT_EQ(Data().claimedOrders->size(), each.claimed);
        EXPECT_EQ(Data().invalidOrders->size(), each.invalid);
    }
}

TEST_F(OrdersTest, AnOrderThatGetsNoAnswerWaitsForTheNextStart) {
    // The third field holds the answer back until Release is called. It is never called for this
    // server, so the order gets no reply.
    const LoopbackServer silent(Reply{paid.text, 200, true}), awake(paid);
    Connect(silent);
    Orders::Open("coinpkg1");
    Sdk().StartQuery();
    ASSERT_TRUE(silent.WaitForRequests(1));
    Seconds(10);

    options.settings.orderHost = LoopbackServer(paid).Host();  // Nobody listens there any more.
    Kill();
    Sdk().StartQuery();
    Settle();
    EXPECT_EQ(PacksGranted(), 0);
    EXPECT_EQ(Data().orders->size(), 1u);

    options.settings.orderHost = awake.Host();
    Kill();
    Sdk().StartQuery();
    Settle();
    EXPECT_EQ(PacksGranted(), 1);
    EXPECT_THAT(*Data().orders, IsEmpty());
}

TEST_F(OrdersTest, AKillBeforeTheReplyOrTwoChecksAtOnceStillGrantOnce) {
    LoopbackServer server(Reply{paid.text, 200, true});
    Connect(server);
    const std::string order = Orders::Open("coinpkg1");
    Sdk().StartQuery();
    ASSERT_TRUE(server.WaitForRequests(1));
    Seconds(1);
    // The request is still unanswered, so the order has to be in the files for the next start to
    // ask again.
    Kill();
    EXPECT_EQ(PacksGranted(), 0);

    Sdk().StartQuery();
    Sdk().StartRoutine(Sdk().Query(order));
    // One request came before the kill and two after it. Both later ones are under way before any
    // answer is given, so two paid verdicts meet the same order.
    ASSERT_TRUE(server.WaitForRequests(3));
    server.Release();
    Settle();
    Kill();
    // A claimed order must not be granted again by a later start either.
    Sdk().StartQuery();
    Settle();
    EXPECT_EQ(PacksGranted(), 1);
    EXPECT_EQ(Data().shopitem, 1);
    EXPECT_THAT(*Data().claimedOrders, ElementsAre(order));
}

TEST_F(OrdersTest, AReplyIsHonouredAfterItsAskerHasGone) {
    LoopbackServer server(Reply{paid.text, 200, true});
    Connect(server);
    Behaviour& asker = TheWorld().Create("Shop").Add<Behaviour>();
    asker.StartRoutine(Sdk().Query(Orders::Open("freesave")));
    // Destroys the object whose routine sent the request while the answer is still held back. The
    // grant must not depend on that routine.
    TheWorld().DestroyScene();
    server.Release();
    Settle();
    EXPECT_EQ(Data().freeSave, 1);
    EXPECT_THAT(*Data().orders, IsEmpty());
}

// Waiting for the home screen, the check would drop a verdict that came after the player left it: a paid order would
// then wait for another launch, and be lost if the service has by then marked it claimed.
TEST_F(OrdersTest, AStartUpVerdictThatComesAfterTheHomeScreenIsLeftIsStillGranted) {
    LoopbackServer server(Reply{paid.text, 200, true});
    Connect(server);
    Orders::Open("coinpkg1");
    Sdk().StartQuery();
    ASSERT_TRUE(server.WaitForRequests(1));
    TheWorld().DestroyScene();
    server.Release();
    Settle();
    EXPECT_EQ(PacksGranted(), 1);
    EXPECT_THAT(*Data().orders, IsEmpty());
}

TEST_F(OrdersTest, TheStartUpCheckOutlivesAQuickStartOfALevelSoAPaidOrderIsNotLeftWaiting) {
    LoopbackServer server(Reply{paid.text, 200, true});
    Connect(server);
    Orders::Open("coinpkg1");
    // Nothing here calls StartQuery: passing through the first scene to the home screen has to
    // start the check by itself.
    LoadScene(MyDebug::FirstSceneIndex);
    LoadScene(MyDebug::HomeSceneIndex);
    ASSERT_TRUE(server.WaitForRequests(1));
    // The level is loaded while the answer is still held back, so the check has to live through
    // the change of scene.
    GameManager::Instance().Load(MyDebug::NormalSceneIndex);
    server.Release();
    Settle();
    EXPECT_EQ(PacksGranted(), 1);
}

TEST_F(OrdersTest, ANewOrderIsAskedAboutAHundredTimesAndNeverRefused) {
    const LoopbackServer server(invalid);
    Connect(server);
    // Longer frames keep the waiting cheap: three seconds take about 30 of them.
    frameTime = 0.1f;
    // Asks about a single new order rather than through StartQuery. Here the invalid verdict does
    // not settle the order; the service is asked again instead.
    Sdk().StartRoutine(Sdk().Query(Orders::Open("coinpkg1")));
    // Ten rounds more than the limit, so that a check that failed to stop would show as more than
    // 100 requests.
    for (int round = 0; round < 110; ++round) {
        Settle();
        Seconds(3);
    }
    EXPECT_EQ(server.Requests().size(), 100u);
    EXPECT_EQ(Data().orders->size(), 1u);
}

TEST_F(OrdersTest, WhileTheSaveCannotBeWrittenNoOrderIsOpenedOrGranted) {
    LoopbackServer server(Reply{paid.text, 200, true});
    options.settings.isPay = true;
    Connect(server);
    Data().tutFinished = 1;
    LoadScene(MyDebug::HomeSceneIndex);
    const auto shown = [](const std::string& text) {
        return std::ranges::count(TheWorld().FindAll<Label>(), text, &Label::Text);
    };
    const auto items = TheWorld().FindAll<IAPItem>();
    // The list holds pointers, so the first star follows the iterator and the second one the
    // pointer.
    IAPItem& pack = **std::ranges::find(items, "coinpkg1", &IAPItem::configname);
    pack.Purchase();
    ASSERT_EQ(Data().orders->size(), 1u);
    const std::string order = Data().orders->front();
    ASSERT_TRUE(server.WaitForRequests(1));

    Seconds(2);
    SaveDatabase::Faults::onWrite = SaveFault::Full;
    ExpectError("the save cannot be written");
    // A change to the save brings on a write, which fails and makes the message appear before the
    // verdict arrives.
    Data().xp += 1;
    Frames(2);
    EXPECT_EQ(shown(MyDebug::Text("msg_savecannotwrite", MyDebug::Text("save_reason_full"))), 1);
    // The paid verdict comes while nothing can be written. Granting now would risk goods that the
    // save forgets, so neither the coins nor the message of a claimed order may appear.
    server.Release();
    Settle();
    EXPECT_EQ(PacksGranted(), 0);
    EXPECT_EQ(shown(MyDebug::Text("msg_orderclaimed", ShopItems::DisplayName("coinpkg1"))), 0);
    pack.Purchase();
    EXPECT_EQ(shown(MyDebug::Text("msg_shopnosave")), 1);
    Seconds(4);
    Settle();
    // The second request is the first order being asked about again. The refused purchase opened
    // no order, as the list below shows.
    EXPECT_EQ(server.Requests().size(), 2u);
    EXPECT_EQ(PacksGranted(), 0);
    EXPECT_THAT(*Data().orders, ElementsAre(order));

    SaveDatabase::Faults::onWrite.reset();
    Seconds(4);
    Settle();
    EXPECT_EQ(PacksGranted(), 1);
    // The grant and the move to the claimed orders must be in the save's file itself, not only in
    // its journal.
    PowerCut();
    EXPECT_EQ(PacksGranted(), 1);
    EXPECT_THAT(*Data().orders, IsEmpty());
    EXPECT_THAT(*Data().claimedOrders, ElementsAre(order));
}

TEST_F(OrdersTest, AnOpenedOrderSurvivesAPowerCut) {
    const LoopbackServer server(paid);
    Connect(server);
    const std::string order = Orders::Open("stamina");
    // No frame runs between opening and the cut, so Open itself must have brought the order into
    // the file before it returned.
    PowerCut();
    EXPECT_THAT(*Data().orders, ElementsAre(order));
}

TEST_F(OrdersTest, AnOrderThatNeverSettlesDoesNotBlockTheNext) {
    // Answers an order for stamina with a text that is no verdict, and any other order as paid.
    const LoopbackServer server(
        [](const std::string& target) { return Contains(target, "stamina") ? Reply{"?"} : paid; });
    Connect(server);
    const std::string stuck = Orders::Open("stamina");
    Orders::Open("coinpkg1");
    Orders::Open("nothing");
    Data().orders->push_back("garbled");
    ExpectError("invalid order: garbled");
    Sdk().StartQuery();
    Settle();
    EXPECT_EQ(PacksGranted(), 1);
    EXPECT_EQ(Data().shopitem, 1);
    // Only the order without a verdict is left; the garbled entry has been dropped from the list.
    EXPECT_THAT(*Data().orders, ElementsAre(stuck));
    // An item that this version does not sell was still paid for; a garbled order is no charge.
    const std::string reports = folders.back().Read("analytics.jsonl");
    EXPECT_THAT(Split(reports, '\n'), testing::Contains(testing::HasSubstr("chargeSuccess")).Times(2));
}

// Counted from the left, the fields of such an id would be too many, and the paid pack would be lost.
TEST_F(OrdersTest, AUserIdWithUnderscoresStillGetsThePackThatItPaidFor) {
    const LoopbackServer server(paid);
    Connect(server);
    // Holds underscores and also the name of another item, so the order must not be taken for a
    // freesave.
    Data().openid = "user_with_freesave_in_it";
    Orders::Open("coinpkg1");
    Sdk().StartQuery();
    Settle();
    EXPECT_EQ(PacksGranted(), 1);
    EXPECT_EQ(Data().freeSave, 0);
}

TEST_F(OrdersTest, AStartUpSceneWithoutALoaderIsReportedAndStillLogsIn) {
    options.store = GamePlatform::AndroidChina;
    Restart();
    ExpectError("has no loader to hold");
    // The scene has no loader for the script to hold, which must give the expected error but not
    // keep the login dialog from opening.
    TheWorld().Create("Channel").Add<AndroidSDKScript>();
    Seconds(0.6f);
    EXPECT_NE(TheWorld().Find("LoginDialog"), nullptr);
}

}  // namespace
