#pragma once

#include "screens/rewards/UIRewardItemBase.h"
#include "ui/widgets/TouchButton.h"

class Animator;
struct ResCharacter;

/// The chest, which sells a costume piece of the current hero and gives the very first away. It answers only its
/// buttons, and hands over to the costume's card.
class UIRewardChest : public UIRewardItemBase {
public:
    static void Describe(Type<UIRewardChest>& type);

    void UpdateView() override;
    void ShowItem(Sequence entry, float start);
    /// Opens it for coins.
    void Next() override;
    /// Pays and draws. When it may not, the button buzzes and the result is false.
    bool OpenChest();
    void OnNoCost();
    /// Draws and grants a piece, and queues its card.
    void DoOpenChest();
    void ShowOpen();
    void Back();

private:
    void ShowDescription(const ResCharacter& hero);
    void ShowButtons();
    void DropChest(Sequence entry, float start);

    Ref<RectTransform> chestRoot, chestTransform;
    Ref<Animator> chestAnim;
    Ref<Label> descText, descText2, chestCostText;
    Ref<TouchButton> chestBtn, noCostBtn, backBtn;
    int cost = -1;  ///< -1 when the hero has no price.
    Sequence sequence;
};
