/*
 * Drives the panels of a run through their own handlers and checks what follows in the widgets,
 * the save data and the reported events. A test starts a level before it touches a panel, since
 * the panels are reached through the instances of that run. Time passes only as a test asks for
 * it, with Seconds or RunUntil, so a fade or a countdown can be checked just before and just after
 * its moment. Several tests call a handler again after its panel has done its work, and expect the
 * late call to change nothing.
 */
#include "core/rules/Economy.h"
#include "core/text/Text.h"
#include "platform/outside/AdService.h"
#include "run/input/RunControls.h"
#include "screens/run/UIContinue.h"
#include "screens/run/UIPause.h"
#include "screens/run/UIPlay.h"
#include "screens/run/UIStart.h"
#include "services/ads/AdManager.h"
#include "support/RunScreensTest.h"
#include "ui/widgets/TouchButton.h"

namespace {

/// Has only the advertisement that is shown between runs at hand.
struct OnlyBetweenRuns final : AdService {
    void Initialise(const std::string&) override {}
    void Preload() override {}
    bool CanShow(const std::string& placement) const override { return placement == "between-runs"; }
    void Show(const std::string&) override {}
};

class RunPanels : public RunScreensTest {
protected:
    static float ButtonAlpha() { return Element("SideButtons").Need<CanvasGroup>().alpha; }

    // Returns only once the offer is on screen, so a caller can press its buttons straight away.
    void FallAndBeOffered() {
        LoseRun();
        RunUntil([] { return Shows("UIContinue"); }, 1);
    }
};

TEST_F(RunPanels, TwoTapsStartOneRun) {
    StartLevel(3);
    // This tap comes after StartLevel and must not count as another start: the level is still
    // reported once.
    UIStart::Instance()->OnTap();
    Seconds(0.3f);
    EXPECT_EQ(Reported("第3关-关卡"), 1);
    EXPECT_FALSE(Shows("UIStart"));
    EXPECT_FALSE(UIStart::Instance()->MissionPanel());
}

TEST_F(RunPanels, ButtonsFadeFromTheThirdLevelOnAndACheckpointBringsThemBack) {
    StartLevel(2);
    // Longer than the 9.9 seconds (8.9 and 1) after which the buttons of level 3 have begun to
    // fade, so level 2 is shown not to fade at all by then.
    Seconds(11.2f);
    EXPECT_EQ(ButtonAlpha(), 1);

    StartAfresh();
    StartLevel(3);
    Seconds(8.9f);
    EXPECT_EQ(ButtonAlpha(), 1);
    Seconds(1);
    EXPECT_LT(ButtonAlpha(), 1);
    UIPlay::Instance()->ResetButtonGroup();
    Seconds(2);
    EXPECT_EQ(ButtonAlpha(), 1);
}

TEST_F(RunPanels, SwappedControlsSwapTheButtonsAndTheirCaptions) {
    // Set before the level starts, so the controls are already swapped when the run shows them.
    Data().switchOn = true;
    StartLevel(3);
    EXPECT_EQ(UI().Controls().leftBtn->ButtonImage()->GetSprite(), Res::Instance().GetSprite("ButtonDashRelease"));
    EXPECT_EQ(UI().Controls().rightBtn->pressedSprite, Res::Instance().GetSprite("ButtonFly"));
    EXPECT_EQ(TextOf("LeftButton/Caption"), MyDebug::Text("control_dash"));
}

TEST_F(RunPanels, AStarFillsWithItsMission) {
    StartLevel(3);
    // Missions are counted from 0 and the star elements from 1, so mission 1 belongs to Star2.
    MissionData& mission = *MissionManager::Instance().GetMissionData(1);
    const int target = mission.res->conds[0].param;
    const Sprite earned = Res::Instance().GetSprite("levelstar_active");

    // One short of the target: with a target of 10 the progress is 9 and the fill 0.9, and the
    // star must not yet have its earned picture.
    mission.paramlist[0] = target - 1;
    Frames();
    EXPECT_NEAR(Element("Star2/Fill").Need<Image>().FillAmount(), (target - 1.0) / target, 1e-5);
    EXPECT_NE(Element("Star2/Star").Need<Image>().GetSprite(), earned);
    mission.paramlist[0] = target;
    Frames();
    EXPECT_EQ(Element("Star2/Star").Need<Image>().GetSprite(), earned);
}

TEST_F(RunPanels, AContinueIsPaidForOnceWithTheLastCoins) {
    StartLevel(3);
    // Exactly the price, so a payment that goes through leaves 0.
    Data().coin = MyDebug::GetContinueCost();
    FallAndBeOffered();
    EXPECT_FALSE(Shows("Choices/Watch"));

    UIContinue::Instance()->OnPayCoin();
    EXPECT_EQ(Data().coin, 0);
    // With coins at hand again, a second payment could succeed. That the 5000 stay shows that the
    // handler refuses it, not that the money is lacking.
    Data().coin = 5000;
    UIContinue::Instance()->OnPayCoin();
    UIContinue::Instance()->OnWatch();
    // Outlasts the five seconds of an offer, so a countdown left running after the payment would
    // end the run here.
    Seconds(6);
    EXPECT_EQ(Data().coin, 5000);
    EXPECT_EQ(Level().continueTime, 1);
    EXPECT_FALSE(UIContinue::Instance()->willWatchAds);
    EXPECT_TRUE(Flow().IsRunning());
    EXPECT_EQ(Reported("第3关复活"), 1);
}

TEST_F(RunPanels, TheAdvertisementIsOfferedFromTheThirdPlayerLevel) {
    for (const int level : {2, 3}) {
        StartAfresh();
        Data().coin = 5000;
        // The level of the player, which decides about the advertisement; the level being run is 3
        // both times.
        Data().level = level;
        StartLevel(3);
        FallAndBeOffered();
        EXPECT_TRUE(Shows("Choices/Pay"));
        EXPECT_EQ(Shows("Choices/Watch"), level == 3) << level;
    }
}

TEST_F(RunPanels, AnOwedAdvertisementThatCannotStartLeavesNoOtherInItsPlace) {
    options.settings.ids["AdIOSSceneAds"] = "between-runs";
    StartAfresh();
    StartLevel(3);
    // The replacement is a new object with its own onReport, so the listener is carried over from
    // the service that it replaces.
    const auto listener = App().Use<AdService>().onReport;
    App().Provide<AdService>(std::make_unique<OnlyBetweenRuns>()).onReport = listener;
    Tune("vidtimeaccu", 0);
    Tune("vidtimesincestart", 0);
    Data().level = 3;
    ASSERT_TRUE(AdManager::Instance().CanWatch(EAdScene::Ads));
    // Marks an advertisement as owed. The service can show only the placement between runs, which
    // CanWatch has just confirmed to be ready, so the death must lead on to the retry panel.
    UIContinue::Instance()->willWatchAds = true;
    Flow().KillPlayer(0, false);
    EXPECT_TRUE(UI().retry->IsActive());
}

TEST_F(RunPanels, AnOfferThatIsNotTakenEndsTheRunAfterFiveSeconds) {
    Data().coin = 5000;
    StartLevel(3);
    FallAndBeOffered();
    // Takes the coins away so that the payment fails; the failed attempt must neither close the
    // offer nor stop its countdown.
    Data().coin = 0;
    UIContinue::Instance()->OnPayCoin();
    Seconds(5.05f);
    EXPECT_TRUE(Flow().IsRunning());
    EXPECT_EQ(TextOf("Seconds/Number"), "1");

    Seconds(0.5f);
    EXPECT_TRUE(Shows("UIEndRetry"));
    // Now the price could be paid, but the offer has run out, so no coins may go.
    Data().coin = 5000;
    UIContinue::Instance()->OnPayCoin();
    EXPECT_EQ(Data().coin, 5000);
    EXPECT_EQ(Reported("挂了(复活0次)"), 1);
}

TEST_F(RunPanels, RetryingFromThePausePanelSavesNothing) {
    StartLevel(3);
    TheHero().AddCoin(7, TheHero().Object(), true);
    UIPause::Instance()->Show();
    UIPause::Instance()->OnRetry();
    // The first retry has already decided where to go. The second one and the leave must be
    // ignored, or the reports below would count two retries or a departure.
    UIPause::Instance()->OnRetry();
    UIPause::Instance()->OnLeave();
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::NormalSceneIndex);
    EXPECT_EQ(Data().coin, 0);
    // A retry uses up one stamina, where leaving for home uses none.
    EXPECT_EQ(Data().staminaused, 1);
    EXPECT_EQ(Reported("中途重玩"), 1);
    EXPECT_EQ(Reported("中途退出"), 0);
}

TEST_F(RunPanels, LeavingFromThePausePanelSavesNothingAndGoesHome) {
    StartLevel(3);
    TheHero().AddCoin(7, TheHero().Object(), true);
    UIPause::Instance()->Show();
    UIPause::Instance()->OnLeave();
    EXPECT_FALSE(Shows("UIEndRetry"));
    Arrive();
    EXPECT_EQ(TheScenes().Current(), MyDebug::HomeSceneIndex);
    EXPECT_EQ(Data().coin, 0);
    EXPECT_EQ(Data().staminaused, 0);
    EXPECT_EQ(Reported("中途退出"), 1);
}

}  // namespace
