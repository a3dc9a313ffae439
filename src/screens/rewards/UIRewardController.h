#pragma once

#include "core/enums/ERewardType.h"
#include "engine/widgets/Image.h"
#include "engine/widgets/Label.h"

/// A preview of a reward, inside another panel.
class UIRewardController : public Behaviour {
public:
    static void Describe(Type<UIRewardController>& type);

    /// Shows coins, a hero or a costume. Any other kind only takes away the hero that it showed.
    void UpdateView(ERewardType rewardtype, int rewardparam);

private:
    void ShowCoins(int amount);
    void ShowHero(int characterid);
    void ShowCostume(int avatarid);
    void ShowPartsFor(ERewardType rewardtype, std::string name);

    Ref<Image> rewardImage, coinImage;
    Ref<Label> rewardText;
    Ref<Label> nameText;  ///< Optional.
    Ref<SceneObject> characterReward;
};
