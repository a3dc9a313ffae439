#pragma once

#include "core/enums/ERewardType.h"
#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

class UIRewardController;

/// A card with the player's level, the way to the next one and the reward that waits there.
class UILevelUpController : public Behaviour {
public:
    static void Describe(Type<UILevelUpController>& type);

    /// Fills it in from the saved state.
    void Show();
    /// Takes the tint of a level-up off again.
    void Hide() { TintPanels(defaultColor); }
    void UpdateReward();
    /// Tints, squeezes and shakes the card, and then calls back.
    void OnLevelUp(std::function<void()> callback);

    ERewardType currRewardType = ERewardType::None;
    int currRewardParam = 0;

private:
    void OnCreate() override { defaultColor = levelupPanel->GetColor(); }

    void ShowProgress();
    void TintPanels(Color color);

    Ref<SceneObject> beforeMaxGroup, maxGroup;
    Ref<Label> currLevelText, nextLevelText, xpText;
    Ref<Image> xpFillImage;
    Ref<UIRewardController> rewardController;
    Ref<CanvasGroup> group;
    Ref<Image> levelupPanel, rewardPanel;
    Color levelupColor;
    bool addCompletedXp = false;  ///< Counts the missions of the run that is under way.
    Color defaultColor;
};
