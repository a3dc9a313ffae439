#pragma once

#include "ui/widgets/TouchButton.h"

class GlyphVertexStatic;
struct ResCharacter;

/// The card of the hero that is selected on the home screen, with its buttons.
class UIHomeHeroInfo : public Behaviour {
public:
    static void Describe(Type<UIHomeHeroInfo>& type);

    /// Shows the selected hero, with an entrance.
    void UpdateView();
    /// The same without one. False when the hero has no row.
    bool ShowSelectedHero();
    void PulseButtons();
    /// Points from the start button to the price of a locked hero.
    void RefuseStart();

    Ref<TouchButton> purchaseBtn;

private:
    void ClearNotch();
    void ShowProfile(const ResCharacter& hero);
    void ShowButtons(bool isUnlocked);
    void ShowPrice(int price);
    void PlayIntro();

    Ref<Image> profileImage, profileShadow;
    Ref<Label> heroNameText, skillNameText, unlockText, unlockPriceText;
    Ref<Image> skillImage;
    std::vector<Sprite> skillSprites;  ///< In the order of the hero table.
    Ref<GlyphVertexStatic> heroNameVertex, purchaseVertex, purchasePriceVertex;
    Ref<RectTransform> profile, left, leftBg;
    Ref<TouchButton> upgradeBtn;  ///< To the costumes.
    Ref<TouchButton> abilityBtn, startBtn;
    Ref<Label> abilityBtnText;
    TextStyle enabledTextMat, disabledTextMat;
    Ref<SceneObject> purchaseNewMark;
    Sequence sequence;
    Tween refusal;
};
