/*
 * Drives a small panel through showing, hiding, fading, the page stack and the notification layer.
 * The fixture builds an inactive object with two children, one that slides and one that stays, and
 * adds a panel that counts its shows and hides. Tests call the panel directly, or through the UI
 * manager or a UINotification, then step time and read activity, position and the counters. Hiding
 * takes time, so an object stays active for a while after Hide.
 */
#include "screens/player/UIPlayer.h"
#include "ui/InterfaceTest.h"
#include "ui/panels/UINotification.h"

namespace {

class CountingPanel : public Panel<CountingPanel> {
public:
    int Shows() const { return showCounter; }
    int hides = 0;

private:
    void OnHide(Sequence) override { ++hides; }
};

class PanelTest : public InterfaceTest {
protected:
    PanelTest() {
        // The members below are initialised in declaration order before this body runs, so object
        // has to stay first: the two transforms and the panel are taken from it.
        panel.configs = {{.ui = slider}, {.ui = still, .fadein = -1}};
        panel.rootRectTransform = slider;
    }

    SceneObject& object = Make(
        "{name: P, active: false, rect: {}, children: [{name: A, rect: {at: [0, 100]}}, {name: B, rect: {at: [9, "
        "0]}}]}");
    RectTransform& slider = object.Find("A")->Need<RectTransform>();
    RectTransform& still = object.Find("B")->Need<RectTransform>();
    CountingPanel& panel = object.Add<CountingPanel>();
};

TEST_F(PanelTest, SlidesInAndOutInTheUsualTimes) {
    // Nothing has been shown yet, so this must not reach the hide hook.
    panel.Hide();
    EXPECT_EQ(panel.hides, 0);

    panel.Show();
    EXPECT_EQ(slider.Object().LocalScale().x, 0.5f);
    Seconds(0.15f);
    // The slide eases out over 0.3 s: halfway, 100 * (1 - 0.5)^2 = 25 is left, where a steady
    // slide would leave 50.
    EXPECT_NEAR(slider.AnchoredPosition().y, 25, 0.1);
    Seconds(0.16f);
    EXPECT_EQ(slider.AnchoredPosition().y, 0);
    EXPECT_EQ(still.AnchoredPosition().x, 9);
    EXPECT_EQ(slider.Object().LocalScale().x, 1);

    panel.Hide();
    Seconds(0.19f);
    EXPECT_TRUE(object.IsActive());
    Seconds(0.02f);
    EXPECT_FALSE(object.IsActive());
    EXPECT_EQ(slider.AnchoredPosition().y, 100);
}

TEST_F(PanelTest, ASecondHideIsIgnoredSoNoHideHookRunsTwiceAndAShowCancelsTheFirst) {
    panel.Show();
    Seconds(0.4f);
    panel.Hide();
    Seconds(0.1f);
    panel.Hide();
    EXPECT_EQ(panel.hides, 1);
    EXPECT_FALSE(object.Need<CanvasGroup>().interactable);

    // Comes 0.1 s into a 0.2 s hide. If the old hide were still pending, it would switch the
    // object off during the second that follows.
    panel.Show();
    EXPECT_TRUE(object.Need<CanvasGroup>().interactable);
    Seconds(1);
    EXPECT_TRUE(object.IsActive());
    EXPECT_EQ(slider.AnchoredPosition().y, 0);
    EXPECT_EQ(panel.Shows(), 2);
}

TEST_F(PanelTest, AFadedPanelTakesNoTouchesAndGetsItsAuthoredFlagsBack) {
    CanvasGroup& group = object.Add<CanvasGroup>();
    // Authored as false, so the last check can tell a flag that was given back from one that was
    // simply switched on.
    group.interactable = false;
    panel.rootCanvasGroup = group;
    panel.Show();

    panel.SetAlpha(0.99f);
    EXPECT_FALSE(group.blocksRaycasts);
    panel.SetAlpha(1);
    EXPECT_TRUE(group.blocksRaycasts);
    EXPECT_FALSE(group.interactable);
}

TEST_F(PanelTest, TheManagerKnowsListedPanelsAndStacksMainPages) {
    EXPECT_EQ(&UIPlayer::Instance()->Object(), &Find("UIPlayer"));
    EXPECT_FALSE(CountingPanel::Instance());

    panel.isMainPage = true;
    panel.Show();
    Ui().PushUI();
    Seconds(0.3f);
    EXPECT_FALSE(object.IsActive());
    Ui().PopUI();
    // One page was pushed, so this second pop finds nothing to bring back and the count stays at
    // the first show plus the one return.
    Ui().PopUI();
    EXPECT_EQ(panel.Shows(), 2);
}

TEST_F(PanelTest, NotificationsWaitWhileTheirLayerIsFaded) {
    auto& layer = Add<UINotification>("{name: N, with: {CanvasGroup: {}, UINotification: {group: ., configs: [{}]}}}");
    Time::SetScale(0);
    layer.Fade(1, 5);
    // Replaces the five-second fade just begun; were that still running, the layer would not stay
    // faded. Both fades run on real time, as the time scale is 0.
    layer.Fade(0, 0.1f);
    Seconds(0.2f);
    UINotificationConfig& missions = layer.GetData(ENotifyType::Mission);
    missions.notification = panel;
    missions.messageList = {"first", "second"};
    Frames(2);
    EXPECT_FALSE(object.IsActive());

    layer.Fade(1, 0.1f);
    Seconds(0.2f);
    EXPECT_EQ(panel.Shows(), 1);
    // One message is taken at a time, and the second waits its turn.
    EXPECT_EQ(missions.currMessage, "first");
}

TEST_F(PanelTest, ALayerWithoutItsConfigsSaysSoOnceAndShowsNothing) {
    auto& layer = Add<UINotification>("{name: N, with: {CanvasGroup: {alpha: 1}, UINotification: {group: .}}}");
    ExpectError("the notification layer N has no config");
    layer.GetData(ENotifyType::Mission).messageList = {"101"};
    // The second frame gives the layer a chance to repeat its error.
    Frames(2);
    EXPECT_EQ(layer.GetData(ENotifyType::Mission).currMessage, "");
}

}  // namespace
