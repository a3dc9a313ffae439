#include "actors/score/CoinManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "run/input/RunControls.h"
#include "support/RunTest.h"
#include "ui/effects/SuperFX.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/TouchButton.h"

namespace {

class ControlsTest : public RunTest {
protected:
    void Begin() {
        RunChunk("map: ........................................................................");
        Seconds(1);
    }

    void Key(std::string key, bool down) {
        TheInput().Push(KeyEvent{std::move(key), down});
        Frames();
    }
    void Strike(const std::string& key) {
        Key(key, true);
        Key(key, false);
    }

    static UIManager& Ui() { return UIManager::Instance(); }
};

TEST_F(ControlsTest, KeysAreFingersOnTheHalvesAndTheSettingSwapsThem) {
    Begin();
    for (const auto& [swapped, fly, dash] : {std::tuple(false, "Z", "X"), std::tuple(true, "Right", "Left")}) {
        Data().switchOn = swapped;
        Key(fly, true);
        Seconds(0.2f);
        EXPECT_TRUE(TheHero().IsFloating());
        EXPECT_TRUE(Ui().GetJetpackButtonUI().IsPressed());
        EXPECT_NEAR(Ui().GetJetpackHoldTime(), 0.22, 0.02);
        Key(fly, false);
        EXPECT_FALSE(TheHero().IsFloating());

        Strike(dash);
        EXPECT_TRUE(TheHero().IsDashing());
        EXPECT_TRUE((swapped ? Ui().Controls().leftBtn : Ui().Controls().rightBtn)->IsButtonDisabled());
        EXPECT_GT(Ui().GetDashButtonMask().FillAmount(), 0.5f);
        Seconds(1);
        EXPECT_FALSE(Ui().GetDashButtonUI().IsButtonDisabled());
        EXPECT_EQ(Ui().GetDashButtonMask().FillAmount(), 0);
    }
}

TEST_F(ControlsTest, TheDashButtonLetsGoWhileCoolingDownAndIsNotPressedUntilItHasCooled) {
    Begin();
    Data().switchOn = true;
    const TouchButton& dashButton = *Ui().Controls().leftBtn;
    Key("Left", true);
    ASSERT_TRUE(TheHero().IsDashing());
    ASSERT_TRUE(dashButton.IsButtonDisabled());
    Key("Left", false);
    EXPECT_FALSE(dashButton.IsPressed());

    Key("Left", true);
    EXPECT_FALSE(dashButton.IsPressed());
    Key("Left", false);
    Seconds(1);
    Key("Left", true);
    EXPECT_TRUE(dashButton.IsPressed());
}

TEST_F(ControlsTest, AHurtHeroNeitherFliesNorDashes) {
    Begin();
    TheHero().Hurt(1, "");
    ASSERT_TRUE(TheHero().IsHurting());
    Key("Z", true);
    Strike("X");
    EXPECT_FALSE(TheHero().IsFloating());
    EXPECT_FALSE(TheHero().IsDashing());
    Key("Z", false);
}

TEST_F(ControlsTest, WithAMouseTheRightButtonDashesAndUpwardWhileTheLeftOneFlies) {
    using Kind = PointerEvent::Kind;
    Begin();
    for (const bool swapped : {false, true}) {
        Data().switchOn = swapped;
        Strike(rightMouseButton);
        EXPECT_TRUE(TheHero().IsDashing() && !TheHero().IsDashup()) << swapped;
        Seconds(1);

        const Vec2 flySide = App().ScreenSize() * Vec2(swapped ? 0.7f : 0.3f, 0.5f);
        TheInput().Push(PointerEvent{Kind::Down, 0, flySide});
        Seconds(0.3f);
        EXPECT_TRUE(TheHero().IsFloating()) << swapped;
        Strike(rightMouseButton);
        EXPECT_TRUE(TheHero().IsDashing() && TheHero().IsDashup()) << swapped;
        TheInput().Push(PointerEvent{Kind::Up, 0, flySide});
        Seconds(1);
    }
}

TEST_F(ControlsTest, EscapeTouchesThePauseButtonOnlyWhileAFingerCould) {
    Begin();
    int pauses = 0;
    Ui().Controls().pauseBtn->ButtonReleased.emplace().Add(Ui(), [&] { ++pauses; });
    const int& dashes = Count(MsgType::DashStart);
    const CoinManager& coins = CoinManager::Instance();

    Ui().SetPauseBtn(false);
    Strike("Escape");
    EXPECT_EQ(pauses + dashes, 0);
    EXPECT_EQ(coins.rectTransform->AnchoredPosition(), coins.DefaultPos() + Vec2(34, 0));
    Ui().SetPauseBtn(true);
    Strike("Escape");
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(coins.rectTransform->AnchoredPosition(), coins.DefaultPos());
}

TEST_F(ControlsTest, EscapeResumesFromThePausePanelAsItsButtonWould) {
    Begin();
    Strike("Escape");
    Seconds(1);
    ASSERT_TRUE(Ui().isPaused);
    Strike("Escape");
    Seconds(2.2f);
    EXPECT_FALSE(Ui().isPaused);
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(ControlsTest, ShiftBoostsAndTheButtonCoolsDown) {
    constexpr int astronautSet = 4;
    for (int part = 1; part <= MyDebug::avatarPartNum; ++part) {
        const int piece = MyDebug::GetAvatarID(1, astronautSet, part);
        MyDebug::AddCostumeCount(piece, 1);
        (*Data().characterDict)[1].avatars[part - 1] = piece;
    }
    Begin();
    const int& dashes = Count(MsgType::DashStart);
    Strike("Left Shift");
    EXPECT_NEAR(Ui().Controls().skillCDTimer, TheHero().BoostDashCD(), 0.1);
    Seconds(1);
    Strike("Left Shift");
    EXPECT_EQ(dashes, 1);

    Ui().Controls().skillCDTimer = 0.1f;
    Seconds(0.15f);
    EXPECT_EQ(Ui().Controls().skillBtnMask->FillAmount(), 0);
    Strike("Left Shift");
    EXPECT_EQ(dashes, 2);

    const float coolingFor = Ui().Controls().skillCDTimer;
    Flow().Pause();
    Seconds(1);
    EXPECT_EQ(Ui().Controls().skillCDTimer, coolingFor);
}

TEST_F(ControlsTest, TestKeysAreOnlyForDevelopers) {
    for (const bool isDeveloper : {false, true}) {
        options.isDeveloper = isDeveloper;
        Restart();
        Begin();
        Strike("F4");
        EXPECT_EQ(MyDebug::IsCharacterUnlocked(4), isDeveloper);
    }
}

TEST_F(ControlsTest, TestKeysFlyDashKillAndRetry) {
    options.isDeveloper = true;
    Restart();
    Begin();
    Key("F1", true);
    EXPECT_TRUE(TheHero().IsFloating());
    Key("F1", false);
    EXPECT_FALSE(TheHero().IsFloating());
    for (const auto& [key, rises] : {std::pair("F2", false), std::pair("F3", true)}) {
        Seconds(1);
        Strike(key);
        EXPECT_TRUE(TheHero().IsDashing()) << key;
        EXPECT_EQ(TheHero().IsRising(), rises) << key;
    }
    Seconds(1);
    Strike("F6");
    RunUntil([] { return !TheHero().IsEnabled(); }, 2);

    const Ref<UIManager> before = Ui();
    Strike("F5");
    RunUntil([&] { return !before; }, 5);
}

TEST_F(ControlsTest, TheDashButtonIsUnseenThroughAPowerup) {
    Begin();
    MsgType::PowerupGet.Broadcast();
    Frames(2);
    EXPECT_EQ(Ui().GetDashButtonUI().Group().alpha, 0);
    MsgType::PowerupLateEnd.Broadcast();
    EXPECT_EQ(Ui().GetDashButtonUI().Group().alpha, 1);
}

TEST_F(ControlsTest, TheCutInHoldsTimeAndTapsUntilItHasPlayed) {
    Begin();
    const int& uses = Count(MsgType::SkillStartUse);
    TheHero().SkillStart();
    Seconds(0.5f);
    Key("Z", true);
    EXPECT_FALSE(Ui().IsJetpackPressed());
    EXPECT_EQ(Time::Scale(), 0);
    Key("Z", false);

    Seconds(0.6f);
    EXPECT_EQ(uses, 1);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(SuperFX::Instance()->Object().IsActive());
    Key("Z", true);
    EXPECT_TRUE(Ui().IsJetpackPressed());
}

TEST_F(ControlsTest, ACutInThatEndsInAPauseLeavesTimeStopped) {
    Begin();
    TheHero().SkillStart();
    Ui().isPaused = true;
    Seconds(1.1f);
    EXPECT_FALSE(SuperFX::Instance()->Object().IsActive());
    EXPECT_EQ(Time::Scale(), 0);
}

TEST_F(ControlsTest, TheEndOfAPowerupDropsAHeroUnlessTheFlyZoneHoldsItUp) {
    Begin();
    for (const bool held : {true, false}) {
        TheHero().GetPowerup(2);
        Seconds(0.5f + 1.7f);  // The flash, then most of it: the flight ends before the ceiling.
        if (held)
            Key("Z", true);
        else
            TheHero().FloatStart();
        RunUntil([] { return !TheHero().IsInvincible(); });
        EXPECT_EQ(TheHero().IsFloating(), held) << held;
        if (held) Key("Z", false);
        Seconds(1);
    }
}

}  // namespace
