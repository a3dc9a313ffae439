#pragma once

#include "screens/rewards/UIRewardItemBase.h"
#include "ui/text/GlyphVertex.h"
#include "ui/widgets/TouchButton.h"

/// The card of coins, of the timed gift and of a level's third star. Its coins fly into the player bar as it closes.
class UIRewardCoin : public UIRewardItemBase {
public:
    static void Describe(Type<UIRewardCoin>& type);

    void UpdateView() override;
    void ShowItem(Sequence sequence, float start);
    void Next() override;
    void OnDouble() {}

    int CoinNum() const { return param; }

private:
    void ShowDoubling();

    Ref<RectTransform> rectTransform;
    Ref<Image> coinImage;
    Ref<Label> coinText;
    Ref<GlyphVertexAnimator> rewardVertexAnim;
    bool isGift = false;
    Ref<Label> doubleText;  ///< These two are the gift's alone.
    Ref<TouchButton> doubleBtn;
};
