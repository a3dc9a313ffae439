#pragma once

#include "engine/widgets/CanvasGroup.h"
#include "engine/widgets/Image.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "ui/text/GlyphVertex.h"

/// The card of a costume piece, with a count of its fragments that goes up by this one.
class UIRewardCostume : public UIRewardItemBase {
public:
    static void Describe(Type<UIRewardCostume>& type);

    void UpdateView() override;
    void ShowItem(Sequence sequence, float start);
    /// Shows `curr` of `upgradeCount` fragments, where the player had `before`.
    void CheckItemNum(int avatarid, int curr, int upgradeCount, int before, int level);
    void ShowItemNum(Sequence /*sequence*/, float /*start*/, float /*fill*/, float /*fillBefore*/) {}

    int AvatarID() const { return param; }
    int AvatarNum() const { return 1; }

private:
    void ShowNothing();
    void PoseForEntry();

    Ref<RectTransform> itemTransform, numTransform;
    Ref<CanvasGroup> itemGroup, numGroup;
    Ref<GlyphVertexAnimator> rewardVertexAnim;
    Ref<Label> rewardText, nameText, numText, commentText;
    Ref<Image> flashMask, tierImage, itemImage, arrowImage, fillImage;
    std::vector<Color> glowColors;  ///< By tier.
    Color colorUnfilled, colorFilled;
};

/// Marks a card as that of a costume's upgrade. It does nothing.
class UIRewardUpgradeCostume : public Behaviour {};
