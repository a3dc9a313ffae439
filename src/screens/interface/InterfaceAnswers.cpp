/*
 * Fills the slots of RunAnswers and ScreenAnswers, through which the interface reaches the camera,
 * the game flow, the screens and the services. The lambdas look up their singletons when they are
 * called, not when they are stored. Some slots work together through flags in GameManager:
 * openHomeOn and keepHomePage record what the home scene should open with, and ShowHomeScene reads
 * it later.
 */
#include "screens/interface/InterfaceAnswers.h"

#include "actors/hero/PlayerController.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "missions/model/MissionManager.h"
#include "run/camera/SimpleCameraController.h"
#include "run/flow/GameManager.h"
#include "run/input/RunControls.h"
#include "screens/end/PlayedLevel.h"
#include "screens/end/UIEndRetry.h"
#include "screens/hero/UIHero.h"
#include "screens/home/UIHome.h"
#include "screens/loading/RunPrice.h"
#include "screens/options/UIOption.h"
#include "screens/player/UIPlayer.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "screens/run/UIContinue.h"
#include "screens/run/UIPlay.h"
#include "screens/xp/LevelRewards.h"
#include "services/ads/AdManager.h"
#include "services/social/SocialManager.h"
#include "ui/panels/RunAnswers.h"
#include "ui/panels/ScreenAnswers.h"
#include "ui/panels/TutorialBase.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/ScrollPointer.h"
#include "ui/widgets/TouchButton.h"

namespace {

// Seconds for which the home panel rests on its first page before it moves to the requested tab.
constexpr float tabSwitchDelay = 0.6f;

void AnswerFromTheCamera(RunAnswers& run) {
    run.shakeScreen = [](float amount, float time) { SimpleCameraController::Instance().ShakeScreen(amount, time); };
    run.interfaceCamera = []() -> Camera& { return *SimpleCameraController::Instance().cameraUI; };
    run.setBlur = [](bool isOn) { SimpleCameraController::Instance().SetBlur(isOn); };
}

void AnswerFromTheFlow(RunAnswers& run) {
    run.makeControls = [] { return std::make_unique<RunControls>(); };
    run.testFlag = [] { return GameManager::Instance().TestFlag(); };
    run.resetTimeScaleForPause = [] { GameManager::Instance().ResetTimeScaleForPause(); };
    run.skillShowOver = [] {
        // Does nothing when there is no current hero.
        if (const Ref<PlayerController> hero = CurrentHero()) hero->SkillShowOver();
    };
    run.load = [](int scene) { GameManager::Instance().Load(scene); };
    // Only records the tutorial and its index; loading a scene is a separate call to load.
    run.playTutorial = [](int index) {
        GameManager& game = GameManager::Instance();
        game.isTutorial = true;
        game.tutorialIndex = index;
    };
    run.isTutorial = [] { return GameManager::Instance().isTutorial; };
    run.endLogin = [] { GameManager::Instance().IsLogin = false; };
    run.music = []() -> AudioSource& { return *GameManager::Instance().bgm; };
    // The hero is switched off and made inactive, not destroyed.
    run.abandonRun = [] {
        GameManager::Instance().isGameStarted = false;
        TheHero().SetEnabled(false);
        TheHero().Object().SetActive(false);
    };
    run.killPlayer = [](float delay, bool isQuit) { GameManager::Instance().KillPlayer(delay, isQuit); };
    // levelIndex counts from zero, so going from 4 to 5 means going from level 5 to level 6.
    run.chooseNextLevel = [] { ++GameManager::Instance().levelIndex; };
    run.retry = [] { GameManager::Instance().Retry(); };
    run.openHomeOn = [](int tab) {
        GameManager::Instance().HomeInitTab = tab;
        // Cleared because ShowHomeScene would otherwise open the abilities page and ignore the
        // tab.
        GameManager::Instance().HomeAbilityFirst = false;
    };
}

void ShowHomeScene(UIManager& ui) {
    GameManager& game = GameManager::Instance();
    // The exchange clears the flag as it reads it, so the options open once and the next call goes
    // on to the other cases. This case also wins over HomeAbilityFirst.
    if (std::exchange(game.HomeOptionsFirst, false)) {
        // The home panel is not shown on this path, but its pager is given the kept page to start
        // from.
        UIHome::Instance()->scroll->initIndex = game.HomeInitTab;
        return UIOption::Instance()->Show();
    }
    // Reading this flag does not clear it; openHomeOn does.
    if (game.HomeAbilityFirst) {
        UIHero::Instance()->currTab = EHeroPage::Abilities;
        return UIHero::Instance()->Show();
    }

    UIHome::Instance()->Show();
    const Ref<ScrollPointer> pager = UIHome::Instance()->scroll;
    // A guide points at the buttons of the page that it started on.
    const bool isGuiding = ui.tutorial && ui.tutorial->Object().IsActive();
    // Leaves before the mask is raised, since no switch would follow to lower it.
    if (isGuiding || pager->initIndex == game.HomeInitTab) return;
    // The mask stays up through both the wait and the switch: with a switchTime of 0.3 it goes
    // down at 0.9 seconds. The sequence is unscaled, so a changed time scale does not stretch
    // this.
    ui.mask->Object().SetActive(true);
    ui.NewSequence()
        .Unscaled()
        .InsertCallback(tabSwitchDelay, [pager] { pager->SwitchTo(GameManager::Instance().HomeInitTab); })
        .InsertCallback(tabSwitchDelay + pager->switchTime, [&ui] { ui.mask->Object().SetActive(false); });
}

/// A run that was continued is spared the advertisement that is due.
bool StartAdvertisement() {
    UIContinue& offer = *UIContinue::Instance();
    AdManager& ads = AdManager::Instance();
    // The tests run left to right: after a save no advertisement is asked for, and otherwise
    // WatchAd is tried only if CanWatch agrees.
    if (!offer.willWatchAds) return !offer.IsSave() && ads.CanWatch(EAdScene::Ads) && ads.WatchAd(EAdScene::Ads);
    // If the advertisement does not start, willWatchAds stays set and the next call tries the same
    // one again.
    if (!ads.WatchAd(EAdScene::Save)) return false;
    offer.willWatchAds = false;
    return true;
}

void AnswerFromTheScreens(ScreenAnswers& screens) {
    screens.playerBar = []() -> PlayerBar& { return *UIPlayer::Instance(); };
    screens.showHomeScene = ShowHomeScene;
    screens.keepHomePage = [] {
        GameManager& game = GameManager::Instance();
        // Without a home panel both values keep what they had, so the next home scene is not sent
        // to the options from here.
        if (const Ref<UIHome> home = UIHome::Instance()) {
            game.HomeInitTab = home->CurrPage();
            game.HomeOptionsFirst = true;
        }
    };
    screens.hidePlayPanel = [] { UIPlay::Instance()->Hide(); };
    screens.startAdvertisement = StartAdvertisement;
    screens.isNextBarred = [] { return UIEndRetry::Instance()->nextBtn->IsButtonDisabled(); };
    screens.isNextLevelOpen = [] { return OpenNextLevel() != nullptr; };
    screens.payForRun = MyDebug::PayForRun;
    screens.giveLevelRewardsSince = GiveLevelRewardsSince;
    screens.showReward = [](ERewardType type, int param) { UIRewardItemBase::Show(type, param); };
    screens.showLeaderboard = SocialManager::ShowLeaderboardUI;
    screens.resetMissions = [] { MissionManager::Instance().ResetData(); };
}

}  // namespace

// The three steps fill different slots, so their order does not matter.
void AnswerTheInterface() {
    AnswerFromTheCamera(RunAnswers::Get());
    AnswerFromTheFlow(RunAnswers::Get());
    AnswerFromTheScreens(ScreenAnswers::Get());
}
