/*
 * Follows a run from its start to its end: tutorial choice, scene changes, pauses, death, retry,
 * stage clear and level completion. Most steps are driven through the flow object or by
 * broadcasting the messages that tiles would send, after which time is advanced and the end
 * screens, sounds, coins and time scale are read. Several checks stand just before and just after
 * a deadline, so their waits depend on the delays in the game.
 */
#include "actors/energy/EnergyController.h"
#include "core/events/MsgType.h"
#include "core/rules/Build.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "engine/widgets/Image.h"
#include "missions/combo/ComboManager.h"
#include "platform/Platform.h"
#include "run/background/BackgroundController.h"
#include "run/flow/SceneChange.h"
#include "screens/run/UIContinue.h"
#include "screens/run/UIPause.h"
#include "support/EnterRun.h"
#include "support/RunTest.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/Countdown.h"

namespace {

class RunFlowTest : public RunTest {
protected:
    static bool EndScreensShow() { return UIManager::Instance().retry->IsActive(); }
    // Takes far more energy than the hero can have, so the death comes by the ordinary way of
    // running out.
    static void Die() { EnergyController::Instance().Add(-1e6f); }
    static void ToBackgroundAndBack() {
        App().SetInBackground(true);
        App().SetInBackground(false);
    }
};

TEST_F(RunFlowTest, OnlyARunWithoutAChosenLevelIsTheTutorial) {
    Template::Named("Services").Instantiate();
    // A level index of -1 means that none was chosen; the tutorial also needs to be unfinished.
    for (const auto& [levelIndex, finished, expected] : {std::tuple(0, 0, false), {-1, 1, false}, {-1, 0, true}}) {
        Flow().levelIndex = levelIndex;
        Data().tutFinished = finished;
        Flow().CheckTutorial();
        EXPECT_EQ(Flow().isTutorial, expected) << levelIndex << finished;
    }
}

TEST_F(RunFlowTest, TheTestSwitchSkipsTheTutorialOnlyOffTheDevices) {
    for (const GamePlatform store : {GamePlatform::Unset, GamePlatform::GooglePlay, GamePlatform::AndroidChina}) {
        // The store is set before the fresh start, so that the new game begins with it.
        options.store = store;
        StartAfresh();
        Template::Named("Services").Instantiate();
        Flow().testFlag = true;
        Flow().CheckTutorial();
        EXPECT_EQ(Flow().isTutorial, store != GamePlatform::Unset) << static_cast<int>(store);
    }
}

TEST_F(RunFlowTest, ARunCannotStartInTheStartUpScene) {
    LoadScene(MyDebug::FirstSceneIndex);
    EXPECT_TRUE(Flow().IsLogin);
    EXPECT_EQ(Flow().LoadCount(), 1);
    // Announced before the call that logs it, since the error is expected here.
    ExpectError("invalid scene");
    Flow().GameStart();
    EXPECT_FALSE(Flow().IsGameStarted());
}

TEST_F(RunFlowTest, ASceneChangeWaitsForTheBlackScreenEvenInAPause) {
    RunChunk("map: .");
    Flow().Pause();
    MyDebug::LoadScene(MyDebug::ComicSceneIndex);
    Seconds(0.07f);
    // After 0.07 s the screen is partly black and loading has not begun, although the game is
    // paused.
    EXPECT_GT(UIManager::Instance().blackScreen->Alpha(), 0);
    EXPECT_FALSE(MyDebug::IsLoading());
    RunUntil([] { return MyDebug::GetSceneIndex() == MyDebug::ComicSceneIndex; }, 1);
}

TEST_F(RunFlowTest, OnlyIOSHasAnAnalyticsAccountFromTheStart) {
    for (const GamePlatform store : {GamePlatform::GooglePlay, GamePlatform::iOS}) {
        options.store = store;
        StartAfresh();
        LoadScene(MyDebug::FirstSceneIndex);
        ASSERT_EQ(Data().account.has_value(), store == GamePlatform::iOS);
    }
    // The loop ends with iOS, so the account is known to exist here.
    EXPECT_EQ(Data().account->Id(), Platform::Current().analytics.DeviceId());
}

TEST_F(RunFlowTest, ARunIsSavedAndItsEndShownOnceSoItsOffersCannotBeTakenTwice) {
    RunChunk("map: .");
    const int before = Data().coin;
    TheHero().SetCoins(7);
    // With a delay of 0.5 s, the end screen is still hidden at 0.4 s and shown at 0.6 s.
    Flow().KillPlayer(0.5f, false);
    Seconds(0.4f);
    EXPECT_FALSE(EndScreensShow());
    Seconds(0.2f);
    EXPECT_TRUE(EndScreensShow());

    // Hidden by hand, so that a second death that was not ignored would show it again.
    UIManager::Instance().retry->SetActive(false);
    Flow().KillPlayer(0, false);
    Frames(2);
    EXPECT_FALSE(EndScreensShow());
    Flow().Retry();
    EXPECT_FALSE(EndScreensShow());
    // Exactly 7 more: neither the second death nor the retry may pay the coins again.
    EXPECT_EQ(Data().coin, before + 7);
    Frames();
    EXPECT_FALSE(Flow().isGameOver);
    EXPECT_EQ(Level().curveLevelCounter, 0);
}

TEST_F(RunFlowTest, AnEndWithoutDelayShowsItsScreenInTheSameCall) {
    RunChunk("map: .");
    Flow().KillPlayer(0, false);
    // No frame runs in between, so callers can rely on the screen at once.
    EXPECT_TRUE(EndScreensShow());
}

TEST_F(RunFlowTest, QuittingSavesAndShowsNothing) {
    RunChunk("map: .");
    const int before = Data().coin;
    TheHero().SetCoins(7);
    // Raised so that the reset to 1 below can be seen.
    Flow().bgm->SetPitch(1.3f);
    Flow().KillPlayer(0, true);
    EXPECT_EQ(Flow().bgm->Volume(), 0.25f);
    EXPECT_EQ(Flow().bgm->Pitch(), 1);
    Seconds(1);
    EXPECT_FALSE(EndScreensShow());
    EXPECT_EQ(Data().coin, before);
}

TEST_F(RunFlowTest, TheBackgroundPausesALivingHeroOnly) {
    RunChunk("map: .");
    ToBackgroundAndBack();
    EXPECT_TRUE(Flow().Paused());

    Data().freeSave = 1;  // So the run goes on while the hero is dead.
    RunChunk("map: .");
    Die();
    // Without a run still going, the check below would pass for the wrong reason.
    ASSERT_TRUE(Flow().IsRunning());
    ToBackgroundAndBack();
    EXPECT_FALSE(Flow().Paused());
}

TEST_F(RunFlowTest, TheBackgroundDoesNotPauseTheTutorial) {
    RunChunk("map: .");
    Flow().isTutorial = true;
    ToBackgroundAndBack();
    EXPECT_FALSE(Flow().Paused());
}

TEST_F(RunFlowTest, GoingAwayDuringTheResumeCountdownPausesAgainSoTheRunCannotGoOnUnseen) {
    RunChunk("map: .");
    ToBackgroundAndBack();
    // Closing the panel starts the countdown, and the game stays paused until it ends.
    UIPause::Instance()->Hide();
    Seconds(1);
    ASSERT_TRUE(Flow().Paused() && UIManager::Instance().countdown->IsCounting());
    ToBackgroundAndBack();
    // Long enough for the first countdown to have run out, had it not been stopped.
    Seconds(3);
    EXPECT_TRUE(Flow().Paused());
    EXPECT_TRUE(UIPause::Instance()->Object().IsActive());
}

TEST_F(RunFlowTest, TheFirstLevelScrollsToItsFinish) {
    StartRun();
    TheHero().SetDamageMod(0);
    for (int second = 0; second < 120 && !Level().IsClear(); ++second) {
        // Energy is refilled each second and damage is off, so the hero lives to reach the finish.
        // The 120 s limit ends the loop if it never does.
        EnergyController::Instance().Add(1000);
        TheHero().Dash();
        Seconds(1);
    }
    EXPECT_TRUE(Level().IsClear());
    EXPECT_TRUE(App().Use<Mixer>().IsPlaying("ambient_farm"));
}

TEST_F(RunFlowTest, OnceALevelClosesLaterMarksAndADeathNeitherRepeatItsEndNorSellAContinue) {
    Data().coin = 100000;
    // Two finish marks: the first closes the level, and the second must change nothing.
    RunChunk("map: F...F");
    const int& marks = Count(MsgType::StageClear);
    RunUntil([&] { return marks == 2; });
    // Once the level has closed, energy no longer drains.
    EXPECT_EQ(EnergyController::Instance().DecreaseMod(), 0);
    MsgType::LevelComplete.Broadcast();
    Die();
    // Waits for either screen, so a wrongly offered continue fails the check below instead of
    // running out the wait.
    RunUntil([] { return EndScreensShow() || UIContinue::Instance()->Object().IsActive(); });

    EXPECT_TRUE(Level().IsClear());
    EXPECT_FALSE(UIContinue::Instance()->Object().IsActive());
    // The completion broadcast came after the close and must stay unheard; the next test expects
    // this sound once.
    EXPECT_EQ(App().Use<Mixer>().TimesStarted("youdidit"), 0);
    const auto isCompletion = [](const std::string& line) {
        // The first letter is left out so that both spellings, capital and small, match.
        return Contains(line, "第1关-关卡") && Contains(line, "omplete");
    };
    EXPECT_EQ(std::ranges::count_if(Reports(), isCompletion), 1);
}

TEST_F(RunFlowTest, ACompletedLevelEmptiesAndEndsWithoutBeingCleared) {
    RunChunk("map: ..........oooo");
    // Waits for tiles to be laid, or the empty list below would prove nothing.
    RunUntil([] { return !Level().tileList.empty(); });
    MsgType::LevelComplete.Broadcast();
    Seconds(2.8f);
    EXPECT_TRUE(Level().tileList.empty());
    EXPECT_EQ(App().Use<Mixer>().TimesStarted("youdidit"), 1);
    EXPECT_FALSE(Flow().isGameOver);
    Seconds(0.2f);
    // The end comes between 2.8 and 3 s after the message.
    EXPECT_TRUE(Flow().isGameOver);
    EXPECT_FALSE(Level().IsClear());
}

TEST_F(RunFlowTest, AStoryStageEndsInSlowMotionAndFreezesOnlyAComboThatIsRunning) {
    for (const int combo : {1, 2}) {
        RunChunk("{length: 900, map: .}");
        ComboManager::Instance().AddCombo(combo);
        MsgType::StageClear.Broadcast();
        Frames();
        EXPECT_FLOAT_EQ(Time::Scale(), 0.2f);
        // A combo of 1 does not count as running, so its manager stays enabled; at 2 it is frozen.
        EXPECT_EQ(ComboManager::Instance().IsEnabled(), combo == 1) << combo;
    }
    // The run ends 1.8 s of the game's time later, the first 1.2 s of which pass at a fifth of the pace.
    Seconds(2.7f);
    // The slow part is 1.2 s of real time and covers 0.24 s of the game's. The other 1.56 s pass
    // at full pace, so the end comes after about 2.76 s.
    EXPECT_FALSE(Flow().isGameOver);
    Seconds(0.1f);
    EXPECT_TRUE(Flow().isGameOver);
}

TEST_F(RunFlowTest, EachEndlessStageBringsTheNextBackgroundAndAQuickerPace) {
    StartRun(MyDebug::endlessLevelIndex, {"C0900"});
    EnergyController& energy = EnergyController::Instance();
    // Half the energy is removed so that the refills below are not cut off at the maximum.
    energy.Add(-energy.total / 2);
    // The index wraps from 3 to 0, while the pace stops rising at 1.2.
    for (const auto& [index, pace] : {std::pair(1, 1.1f), {2, 1.2f}, {3, 1.2f}, {0, 1.2f}}) {
        // Taken before the broadcast, because the current background changes afterwards.
        const SceneObject& old = Level().CurrBackground()->Object();
        const float before = energy.Curr();
        MsgType::StageClear.Broadcast();
        // Read before a frame can drain energy: the bonus is worth two seconds at the current
        // drain.
        EXPECT_NEAR(energy.Curr(), before + 2 * energy.CurrSpeed(), 0.01f);
        Seconds(1.3f);
        EXPECT_EQ(Level().currBackgroundIndex, index);
        EXPECT_TRUE(Level().CurrBackground()->Object().IsActive());
        EXPECT_FALSE(old.IsActive());
        EXPECT_FLOAT_EQ(Time::Scale(), pace);
    }
    EXPECT_TRUE(Flow().IsRunning());
}

}  // namespace
