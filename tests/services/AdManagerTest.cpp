/*
 * Puts a scripted advertisement service under the manager and plays its reports by hand, to check
 * which scenes may be watched and when a reward counts. A request goes from WatchAd to the
 * service's Show; the answer comes back through Report, followed by some frames in which the
 * manager can act on it. The tests read the outcome from the save data and from what the service
 * has recorded.
 */
#include "core/rules/Dates.h"
#include "platform/outside/AdService.h"
#include "services/ads/AdManager.h"
#include "support/GameTest.h"

namespace {

// Shows nothing by itself and sends no report on its own: it records the requests, and a test
// decides what is reported and when.
struct ScriptedAds final : AdService {
    void Initialise(const std::string&) override {}
    void Preload() override { ++preloads; }
    bool CanShow(const std::string& placement) const override { return !placement.empty(); }
    void Show(const std::string& placement) override { shown.push_back(placement); }
    using AdService::Report;

    int preloads = 0;
    std::vector<std::string> shown;
};

class AdManagerTest : public GameTest {
protected:
    AdManagerTest() { Start(); }

    void Start() {
        Restart();
        // Restart makes a new game, so the service is replaced after it, and the pointer is
        // renewed with it.
        service = &static_cast<ScriptedAds&>(App().Provide<AdService>(std::make_unique<ScriptedAds>()));
        Data().level = 2;
        Ads();
    }

    void Report(AdReport report) {
        service->Report(report);
        Frames();
    }

    static AdManager& Ads() { return AdManager::Instance(); }

    ScriptedAds* service = nullptr;
};

TEST_F(AdManagerTest, OffersOnlyTheRewardedPlacementsByDefault) {
    using enum EAdScene;
    // The enumerator Ads, brought in by the using declaration, hides the fixture's function of
    // that name, hence the qualified calls.
    for (const EAdScene scene : {Double, Save, Stamina, Replace}) EXPECT_TRUE(AdManagerTest::Ads().CanWatch(scene));
    for (const EAdScene scene : {None, HeroTrial, Item, EAdScene::Ads})
        EXPECT_FALSE(AdManagerTest::Ads().WatchAd(scene));
    EXPECT_FALSE(AdManagerTest::Ads().CanWatch(DoubleGift));
    // The same scene was on offer at level 2.
    Data().level = 1;
    EXPECT_FALSE(AdManagerTest::Ads().CanWatch(Double));
}

TEST_F(AdManagerTest, TheUnrewardedOneWaitsForPlayTimeAndCoolDownAndSparesBuyers) {
    options.settings.ids["AdIOSSceneAds"] = "between-runs";
    Start();
    Tune("vidtimeaccu", 20);
    Tune("vidtimesincestart", 5);
    // One second short of the 20 that are tuned above; two more seconds make 21.
    Seconds(19);
    EXPECT_FALSE(Ads().CanWatch(EAdScene::Ads));
    Seconds(2);
    EXPECT_TRUE(Ads().CanWatch(EAdScene::Ads));

    Data().vidmasktime = AddSeconds(MyDebug::Now(), 1);
    EXPECT_FALSE(Ads().CanWatch(EAdScene::Ads));
    // Lets the mask of one second run out, so that only the purchase can be the cause of the next
    // refusal.
    Seconds(2);
    Data().shopitem = 1;
    EXPECT_FALSE(Ads().CanWatch(EAdScene::Ads));
    Data().shopitem = 0;

    ASSERT_TRUE(Ads().CanWatch(EAdScene::Ads) && Ads().WatchAd(EAdScene::DoubleGift));
    Report(AdReport::ShowSucceeded);
    // No reward was granted here, so it is the show itself that makes the unrewarded one wait
    // again.
    Report(AdReport::Closed);
    EXPECT_FALSE(Ads().CanWatch(EAdScene::Ads));
}

TEST_F(AdManagerTest, OnlyARewardThatIsThenClosedCounts) {
    ASSERT_TRUE(Ads().WatchAd(EAdScene::DoubleGift));
    Report(AdReport::RewardGranted);
    // The failure must also discard the reward granted before it. Otherwise the next show, which
    // is closed without a reward, would pay it out.
    Report(AdReport::ShowFailed);

    ASSERT_TRUE(Ads().WatchAd(EAdScene::DoubleGift));
    Report(AdReport::Closed);
    EXPECT_EQ(Data().vidmasktime, 0);

    ASSERT_TRUE(Ads().WatchAd(EAdScene::DoubleGift));
    Report(AdReport::RewardGranted);
    Report(AdReport::Closed);
    EXPECT_FALSE(MyDebug::IsTimePassed(Data().vidmasktime));
    EXPECT_EQ(service->shown.size(), 3u);
}

TEST_F(AdManagerTest, AShowThatNeverReportsBackGivesWayToTheNextRequest) {
    const int coins = Data().coin;
    ASSERT_TRUE(Ads().WatchAd(EAdScene::Double));
    Frames();
    // The first show is still unanswered. The reports that follow belong to this second request,
    // so the gift's mask time is set and no coins are added for Double.
    ASSERT_TRUE(Ads().WatchAd(EAdScene::DoubleGift));
    Report(AdReport::RewardGranted);
    Report(AdReport::Closed);
    EXPECT_EQ(Data().coin.Get(), coins);
    EXPECT_FALSE(MyDebug::IsTimePassed(Data().vidmasktime));
    EXPECT_EQ(service->shown.size(), 2u);
}

TEST_F(AdManagerTest, PreloadsFourTimesAtMost) {
    // Six failures are more than the manager answers with another try, so the count stops at 4.
    for (int failure = 0; failure < 6; ++failure) Report(AdReport::PreloadFailed);
    EXPECT_EQ(service->preloads, 4);
}

}  // namespace
