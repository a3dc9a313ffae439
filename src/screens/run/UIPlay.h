#pragma once

#include "engine/widgets/Image.h"
#include "ui/panels/UIBase.h"

class TouchButton;

/// What lies over a run: the control buttons, which fade once the player knows them, and a star for each mission.
class UIPlay : public Panel<UIPlay> {
public:
    static void Describe(Type<UIPlay>& type);

    /// Brings the control buttons back, to fade again later.
    void ResetButtonGroup();

private:
    /// A mission's star, earned or not.
    enum class Star { Unset, Open, Earned };

    void OnShow() override;
    void OnFrame() override;

    void CheckButtonFade();
    void UpdateMissions();
    void ShowStar(std::size_t slot, Star star);

    Ref<CanvasGroup> buttonGroup;
    Ref<TouchButton> skillBtn;  ///< The boost dash.
    Ref<SceneObject> missionRoot;
    std::vector<Ref<Image>> missionFills, missionStars;
    std::vector<Star> shownStars;
    float timer = 0;
    bool isDone = false;  ///< The buttons' fade has begun, or is not wanted.
    Tween buttonFadeTween;
};
