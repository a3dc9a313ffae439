#pragma once

#include "screens/missions/UIMissionItemEx.h"

/// The mission panel's views: before and during a run, in a notification, on the level result, and at home.
enum class EMissionPanelType { Play = 1, Notify, End, Daily };

/// Lists missions, with the level's stars and reward. It and its rows come from a pool.
class UIMissionPanel : public Behaviour {
public:
    static void Describe(Type<UIMissionPanel>& type);

    /// The panel belongs to the caller until `Hide`. The template of the daily view is "MissionPanelDaily".
    static UIMissionPanel& Show(EMissionPanelType panelType, SceneObject& parent,
                                std::string_view templateName = "MissionPanel");
    /// An empty reference is fine.
    static void Hide(Ref<UIMissionPanel> panel);
    void Hide();

    void UpdateView(EMissionPanelType panelType);
    void AddMissionItem(int missionid, std::string_view templateName);
    void InitStars(std::span<const bool> isdone);
    /// Lights the star of a run mission's slot, with a flash.
    void HighlightStar(int missionid);
    /// Turns the missions completed in this run into experience, and then lets the level result go on.
    void CheckMissions();
    /// By slot.
    const std::vector<Ref<UIMissionItemEx>>& MissionItems() const { return missionItems; }

    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<RectTransform> missionRoot;
    Ref<Image> bg;  ///< Shown in the daily view only.
    float heightBase = 17;
    float heightInterval = 45;  ///< For each row.
    std::vector<Ref<Image>> stars;
    std::vector<Ref<Image>> starMasks;
    Ref<SceneObject> rewardRoot;  ///< The coins for all three stars.
    Ref<Label> rewardText;
    Ref<SceneObject> endlessRewardRoot;  ///< The next costume to be won in the endless level.
    Ref<RectTransform> endlessRewardRootTransform;
    Ref<Label> endlessRewardText;
    Ref<Image> endlessRewardImage;
    Ref<SceneObject> endlessAllDoneRoot;

private:
    void OnCreate() override;
    void OnDespawned() override;

    void AddRunMissions();
    void ShowPlayView();
    void ShowNotifyView();
    void ShowEndView();
    void ShowEndlessReward();
    void ShowDailyView();
    void FitToRows(EMissionPanelType panelType);

    std::vector<Ref<UIMissionItemEx>> missionItems;
    Vec2 defaultSize{0, 0};
};
