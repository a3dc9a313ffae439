#pragma once

#include "engine/widgets/Image.h"
#include "screens/rewards/UIRewardItemBase.h"
#include "ui/text/GlyphVertex.h"

/// The card of a new hero: a silhouette that the first touch reveals, and the second closes.
class UIRewardCharacter : public UIRewardItemBase {
public:
    static void Describe(Type<UIRewardCharacter>& type);

    void UpdateView() override;
    void ShowItem(Sequence sequence, float start);
    void Next() override;

    int CharacterID() const { return param; }

private:
    void SetHidden(bool isHidden);
    void Reveal();

    Ref<Label> rewardText, nameText;
    Ref<Image> profileBG, profile;
    Ref<GlyphVertexAnimator> rewardVertexAnim;
    Color silhouette = Color::black;  ///< The hero's one flat colour before it is revealed.
    bool isBefore = true;             ///< The hero is still a silhouette.
};
