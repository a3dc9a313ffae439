#pragma once

#include "core/rules/Constants.h"
#include "engine/widgets/Image.h"
#include "ui/panels/UIBase.h"

class Label;
class TouchButton;

/// What lies over a run: the control buttons, which fade once the player knows them, and a star for each mission.
class UIPlay : public Panel<UIPlay> {
public:
    static void Describe(Type<UIPlay>& type);

    /// Brings the control buttons back, to fade again later.
    void ResetButtonGroup();

private:
    void OnShow() override;
    void OnFrame() override;

    void CheckButtonFade();
    void UpdateMissions();
    void ShowStar(int slot, bool isEarned);

    Ref<CanvasGroup> buttonGroup;
    Ref<TouchButton> skillBtn;  ///< The boost dash.
    Ref<Label> leftCaption, rightCaption;
    Ref<SceneObject> missionRoot;
    std::vector<Ref<Image>> missionFills, missionStars;
    std::array<std::optional<bool>, MyDebug::maxStar> shownStars;
    float timer = 0;
    bool isDone = false;  ///< The buttons' fade has begun, or is not wanted.
    Tween buttonFadeTween;
};
