#pragma once

#include "screens/rewards/UIRewardItemBase.h"
#include "ui/text/GlyphVertex.h"

/// The card of a new player level, which shows what that adds to the timed gift.
class UIRewardLevelUp : public UIRewardItemBase {
public:
    static void Describe(Type<UIRewardLevelUp>& type);

    void UpdateView() override;
    void ShowItem(Sequence sequence, float start);

private:
    Ref<RectTransform> rectTransform;
    Ref<GlyphVertexAnimator> rewardVertexAnim;
    Ref<RectTransform> giftTransform;
    Ref<Label> giftBase, giftBonus;
};
