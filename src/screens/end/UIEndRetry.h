#pragma once

#include "ui/panels/UIBase.h"

class Image;
class Label;
class TouchButton;

/// The last screen of a run: its score and coins, the ways on, and at most one suggestion of what to do next.
class UIEndRetry : public Panel<UIEndRetry> {
public:
    static void Describe(Type<UIEndRetry>& type);

    void OnRetry();
    /// Plays the advertisement that doubles the run's coins.
    void OnWatch();
    /// Says how many stars the next level asks for.
    void OnLock();

    // Each goes home, to the page in question.
    void OnNotifyUpgrade();
    void OnNotifyGift();
    void OnNotifyDaily();
    void OnNotifyChest();

    Ref<TouchButton> nextBtn;  ///< Takes touches also while it is disabled, so that it can say why.
    int record = 0;            ///< The level's best score before this run.

private:
    void OnShow() override;
    void UpdateView(Sequence sequence) override;

    void ShowFigures(Sequence sequence);
    void ShowButtons(Sequence sequence);
    void ChooseButtons();
    void ShowScreenshot();

    Ref<TouchButton> SuggestedButton() const;
    void ShowSuggestion(Sequence sequence);

    Ref<Label> stage, currScore, bestScore, currCoins;
    Ref<TouchButton> watchAdBtn, notifyUpgradeBtn, notifyGiftBtn, notifyDailyBtn, notifyChestBtn;
    Ref<TouchButton> bakwatchAdBtn;  ///< Offers doubled coins beside another suggestion.
    Ref<TouchButton> retryBtn, homeBtn, lockBtn;
    Ref<Label> unlockCond;
    Ref<SceneObject> bestScoreMark;
    Ref<RectTransform> bestScoreTransform, buttonRoot, coinRectTransform, shareTransform;
    Ref<Image> screenshot;
};
