/*
 * Plays the store's side of a purchase by hand: a test readies the purchaser with OnInitialized,
 * asks to buy, and then reports a failure or a purchase as the store would. The purchaser's answer
 * to a reported purchase tells the store whether it may forget it. Complete is therefore right
 * only once the save holds the goods, and Pending makes the store offer them again. The last test
 * covers which targets the opener passes on to be launched.
 */
#include <filesystem>

#include "core/events/MsgType.h"
#include "engine/widgets/Image.h"
#include "platform/outside/Opener.h"
#include "platform/save/SaveDatabase.h"
#include "services/store/IAPItem.h"
#include "services/store/Purchaser.h"
#include "support/EnterRun.h"
#include "support/GameTest.h"
#include "ui/panels/UIManager.h"

namespace {

// Knows a single product and counts the purchases begun. It never reports a result by itself, so a
// purchase stays open until a test ends it.
struct OneProductStore final : StoreController, StoreExtensions {
    const StoreProduct* Product(const std::string& id) const override { return id == product.id ? &product : nullptr; }
    void InitiatePurchase(const StoreProduct&) override { ++purchases; }

    StoreProduct product{IAPItem::GetProductID("stamina"), "store-7", true};
    int purchases = 0;
};

class PurchaserTest : public GameTest {
protected:
    /// A purchaser in a run, whose store is ready.
    Purchaser& ReadyPurchaser() {
        EnterRun(0);
        Frames();
        Purchaser& purchaser = TheWorld().Create("Store").Add<Purchaser>();
        // The store is passed twice, as it plays both the controller and the extensions.
        purchaser.OnInitialized(store, store);
        return purchaser;
    }

    OneProductStore store;
};

TEST_F(PurchaserTest, CoversTheScreenForAWhileAndGrantsEvenALateReport) {
    EnterRun(0);
    Frames();
    const auto isCovered = [] { return UIManager::Instance().mask->Object().IsActive(); };
    // A reference to the running count, so the check at the end sees the announcements made after
    // this line.
    const int& announced = Count(MsgType::Purchased);
    Purchaser& purchaser = TheWorld().Create("Store").Add<Purchaser>();

    ExpectError("Not initialized");
    purchaser.BuyProductID(store.product.id);
    purchaser.OnInitialized(store, store);
    ExpectError("is not found");
    purchaser.BuyProductID("other");
    EXPECT_FALSE(isCovered());

    purchaser.BuyProductID(store.product.id);
    // Asked for while the first purchase is still under way, and so not passed on: the store
    // counts only one.
    purchaser.BuyProductID(store.product.id);
    EXPECT_TRUE(isCovered());
    ExpectError("Product: 'store-7', PurchaseFailureReason: Declined");
    purchaser.OnPurchaseFailed(store.product, "Declined");
    EXPECT_FALSE(isCovered());
    EXPECT_EQ(store.purchases, 1);

    purchaser.BuyProductID(store.product.id);
    // No report comes, so the cover has to lift by itself within this time.
    Seconds(6.1f);
    EXPECT_FALSE(isCovered());
    // A report after the cover has gone still grants the goods. The second one leaves the
    // ownership at 1 but is announced again, which makes two announcements.
    purchaser.ProcessPurchase(store.product);
    purchaser.ProcessPurchase(store.product);
    EXPECT_EQ(Data().infiniteStamina, 1);
    EXPECT_EQ(Data().shopitem, 1);
    EXPECT_EQ(announced, 2);
}

TEST_F(PurchaserTest, APurchaseThatTheSaveCannotTakeIsLeftForTheStoreToHandOverAgain) {
    Purchaser& purchaser = ReadyPurchaser();
    SaveDatabase::Faults::onWrite = SaveFault::Full;
    ExpectError("the save cannot be written");
    // The answer and the ownership are noted while the disk is full and checked after the fault is
    // lifted, so no failed check can leave the fault set.
    const PurchaseProcessingResult whileFull = purchaser.ProcessPurchase(store.product);
    const int ownedWhileFull = Data().infiniteStamina;
    SaveDatabase::Faults::onWrite.reset();

    EXPECT_EQ(whileFull, PurchaseProcessingResult::Pending);
    EXPECT_EQ(ownedWhileFull, 0);
    EXPECT_EQ(purchaser.ProcessPurchase(store.product), PurchaseProcessingResult::Complete);
    // Reads the save again, so the goods must have been stored and not only held in memory.
    Restart();
    EXPECT_EQ(Data().infiniteStamina, 1);
}

TEST_F(PurchaserTest, APurchaseThatTheStoreIsToldIsCompleteSurvivesAPowerCut) {
    Purchaser& purchaser = ReadyPurchaser();
    ASSERT_EQ(purchaser.ProcessPurchase(store.product), PurchaseProcessingResult::Complete);

    // The store will not hand it over again, and a power cut may take the journal: the file itself must hold it.
    const TemporaryFolder afterCut;
    std::filesystem::copy_file(folder.File("file0817.txt"), afterCut.File("file0817.txt"));
    options.dataFolder = afterCut.Path();
    Restart();
    EXPECT_EQ(Data().infiniteStamina, 1);
    game.reset();  // Before its folder goes.
}

TEST(OpenerTest, PassesOnOnlyWebLinksAndRealFiles) {
    Opener opener;
    std::vector<std::string> launched;
    // Notes the target and reports success, as the text just added is not empty.
    opener.launch = [&](const std::string& target) { return !launched.emplace_back(target).empty(); };
    // Only the web link gets through, and it does so unchanged, semicolon included.
    for (const char* link : {"file:///etc/passwd", "--help", "javascript:1", "https://example.org/a;b"})
        opener.OpenLink(link);
    // A web link names no real file, so OpenFile must not launch it, although OpenLink would.
    opener.OpenFile("https://example.org");
    EXPECT_THAT(launched, testing::ElementsAre("https://example.org/a;b"));
}

}  // namespace
