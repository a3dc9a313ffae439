#pragma once

#include "engine/widgets/Label.h"
#include "ui/widgets/TouchButton.h"

struct ResMission;

/// A row of the mission panel.
class UIMissionItemEx : public Behaviour {
public:
    static void Describe(Type<UIMissionItemEx>& type);

    virtual void UpdateView(int id);
    /// Adds to the level result's sequence the moment at which the tick turns into a point of experience.
    void ShowXp(Sequence sequence, float at, float pitch);
    void Hide() { Object().SetActive(false); }
    /// Asks to swap this endless mission for another, at the price of an advertisement.
    void OnSelect();

    Ref<RectTransform> rootTransfrom;
    Ref<CanvasGroup> canvasGroup;
    Ref<Image> icon;  ///< Of what the first condition counts.
    Ref<Label> descText;
    Ref<Label> countText;
    Ref<Image> checkmark;
    Ref<Label> rewardText;  ///< Experience on a run row, and coins on a daily one.
    Ref<Image> mask;        ///< Dims a finished row.
    Ref<Image> fullMask;    ///< Flashes over the whole row.
    Ref<TouchButton> selectBtn;
    int missionid = 0;

protected:
    /// Shows the row with a mission's description. Null, with an error in the log, for an id without a row.
    const ResMission* ShowMission(int id);
    void ShowDone(bool isDone, bool isDimmed);
    void ShowProgress(const ResMission& mission, int counter);

private:
    void OnCreate() override;

    Color rewardColor;
};

/// A daily mission, whose coins are claimed here.
class UIMissionDailyItem : public UIMissionItemEx {
public:
    static void Describe(Type<UIMissionDailyItem>& type);

    void UpdateView(int id) override;
    void OnClaim();

    Ref<TouchButton> claimBtn;
    Ref<Label> claimText;
    Ref<Label> completeText;

private:
    int missionIndex = -1;
};

/// The row that says that no mission is left. It shows what is authored.
class UIMissionItemAllDone : public UIMissionItemEx {
public:
    void UpdateView(int /*id*/) override {}
};
