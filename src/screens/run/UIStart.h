#pragma once

#include "ui/panels/UIBase.h"

class Label;
class TouchButton;
class UIMissionItemEx;
class UIMissionPanel;

/// Shows the level's missions and waits for the tap that starts the run. In the endless level the player may first
/// swap one mission for watching an advertisement.
class UIStart : public Panel<UIStart> {
public:
    static void Describe(Type<UIStart>& type);

    /// Starts the run, once.
    void OnTap();

    /// Lets the player pick one of the unfinished missions.
    void OnReplace();
    void OnCancel();
    /// That row was picked, and its advertisement has started.
    void OnSelect(UIMissionItemEx& missionItem);
    /// Shows the mission that took the picked one's place, unless the run has begun.
    void RefreshMission();

    int MissionIndexToReplace() const { return missionIndexToReplace; }
    void SetMissionIndexToReplace(int value) { missionIndexToReplace = value; }
    /// Empty while the panel is hidden.
    Ref<UIMissionPanel> MissionPanel() const { return missionPanel; }

private:
    void OnShow() override;
    void OnHide(Sequence sequence) override;

    void EndSelection();

    Ref<Label> tapText;
    Ref<TouchButton> replaceBtn, cancelBtn;
    Ref<SceneObject> missionRoot;
    int missionIndexToReplace = 0;
    Ref<UIMissionPanel> missionPanel;
    bool isDone = false;
};
