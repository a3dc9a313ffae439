#pragma once

#include "core/base/Singleton.h"
#include "engine/widgets/Image.h"
#include "ui/panels/UIBase.h"

class Animator;
class Countdown;
class SkillBar;
class ControlsBase;
class TouchButton;
class UILoading;
class TutorialBase;

/// The scene's interface: its panels, its shared layers and what its buttons do. Each topic has its own .cpp file.
/// A scene authors only the references that it needs.
class UIManager : public Singleton<UIManager> {
public:
    UIManager();
    ~UIManager() override;

    static void Describe(Type<UIManager>& type);

    // Pages

    /// Hides the current page and remembers it.
    void PushUI();
    /// Shows the page that was pushed last.
    void PopUI();

    std::vector<Ref<UIBase>> UIPages;
    std::map<std::string, Ref<UIBase>> UIDict;  ///< `UIPages` by class name.
    Ref<UIBase> currUI;                         ///< The main page that was shown last.
    Ref<RectTransform> rootTransform;           ///< The parent of toasts and flying coins.
    Ref<Image> mask;                            ///< Takes every touch while it is active.
    Ref<Image> blackScreen;
    Ref<UILoading> loading;
    Ref<TutorialBase> tutorial;
    Ref<Countdown> countdown;
    bool isPaused = false;  ///< The pause panel or a tutorial step holds the game.

    // Rewards and feedback

    /// Flies coins into the player bar. Like `RewardStamina` it only shows a gain that the caller has saved.
    void RewardCoins(int add);
    void RewardStamina(int add);
    /// Grants one point of experience, whatever `add` says, with the level's reward if that ends the level.
    /// The point is saved at once; only the toast that shows it waits for `delay`.
    void AddXp(int add, const SceneObject& source, float delay = 0);
    /// Whitens the screen for `time` real seconds, fading over the last `ratio` of them.
    void Flash(float time, float ratio);
    void OnButtonPress(Ref<Image> button);
    void OnButtonRelease(Ref<Image> button);
    void OnButtonPressAudio() {}
    void OnButtonReleaseAudio() {}
    void OnPurchaseAudio();
    void RegisterForNotifications() {}

    // The home scene

    /// Opens the page that the game manager asks for.
    void ShowHomeScene();
    /// Starts a guide that is due. Each is started once in the life of a save.
    void CheckGuide();

    std::vector<Ref<SceneObject>> rooms;
    int currGuideIndex = 0;

    // The controls of a run: each forwards to `ControlsBase`, which says what it does.
    bool IsSwitching() const;
    TouchButton& GetJetpackButton() const;
    TouchButton& GetDashButton() const;
    TouchButton& GetJetpackButtonUI() const;
    TouchButton& GetDashButtonUI() const;
    Image& GetDashButtonMask() const;

    bool IsJetpackPressed() const;
    float GetJetpackHoldTime() const;
    float GetDashHoldTime() const;
    float GetJetpackLastPressTime() const;
    float GetDashLastPressTime() const;

    void OnLeftPress();
    void OnLeftRelease();
    void OnRightPress();
    void OnRightRelease();
    void OnJetpackPress();
    void OnJetpackRelease();
    void OnDashPress();
    void OnDashRelease();
    void OnBoostDash();

    void EnableTapLeft(bool value);
    void EnableTapRight(bool value);
    void SetPauseBtn(bool show);
    void CheckDashButtonMask();
    void CheckSkillButtonMask();

    /// The halves, the buttons over them and the cool-downs. Content names their fields on this class.
    ControlsBase& Controls() const;

    Ref<SkillBar> powerbar;
    Ref<Animator> floatHint;

    // The end of a run

    /// Hides the play panel, and after `delay` goes on to `DoShowRetry`.
    void ShowRetry(float delay);
    /// Opens the end screens; with `checkAds`, an advertisement that is owed or due comes first.
    void DoShowRetry(bool checkAds);
    void HideRetry();
    /// Plays the level again. False when there is too little stamina.
    bool OnRetryRelease();
    void OnNext();
    /// Quits the run without saving it.
    void OnLeave();
    void OnHome();
    /// Reloads the scene at once, for no stamina.
    void OnReplay();
    void ShowMissionTimer(float /*time*/, int /*missionid*/) {}

    Ref<SceneObject> retry;  ///< The root of the end screens.

    // Settings

    void SetMusic(bool off);
    void SetMusicVolume(float /*volume*/) {}
    void SetSound(bool off);
    void SetSwitch(bool on);
    /// Reloads the scene.
    void SetLang(int value);
    void ShowLeaderboard();
    /// Plays a tutorial again.
    void OnTutorial(int index);
    void ResetData();
    /// For developers: every hero, a fragment of each costume, and a heap of coins.
    void UnlockData();

private:
    static void DescribeControls(Type<UIManager>& type);

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    void ShowRewardBurst();
    void ListenToHero();

    std::vector<Ref<UIBase>> uistack;
    bool isPushing = false;
    Ref<CanvasGroup> flash;
    Tween flashTween;
    std::unique_ptr<ControlsBase> controls;
};
