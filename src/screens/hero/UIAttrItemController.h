#pragma once

#include "ui/widgets/TouchButton.h"

struct ResUpgradeHero;

/// The row of one of the current hero's abilities, with the button that buys its next level.
class UIAttrItemController : public Behaviour {
public:
    static void Describe(Type<UIAttrItemController>& type);

    /// `index` is the attribute's slot in the hero's row.
    void UpdateView(int attrid, int index);
    void OnUpgrade();

    Ref<TouchButton> upgradeBtn;

private:
    void OnCreate() override;

    int Level() const;
    int MaxLevel() const;
    /// The row that leads on from a level, or null.
    const ResUpgradeHero* Step(int level) const;
    void ShowPips();
    void ShowOffer(const ResUpgradeHero& step);
    /// Leaves one of the button's three labels on it.
    void ShowOnButton(const Ref<Label>& shown);
    bool Buy(int price);

    Ref<Image> attrIconImage;
    Ref<Label> attrNameText, attrDescText, nextText;
    Ref<Label> costText, maxText, unlockText;
    std::vector<Ref<Image>> levels;
    Color levelActiveColor, levelInactiveColor;
    Color shortCostColor{1, 0.42f, 0.36f, 1};  ///< A price above the coins in hand.
    std::optional<Color> costColor;
    std::vector<Ref<Image>> masks;  ///< They flare on an upgrade.
    float defaultAttrNameSize = 0;
    int attrID = 0;
    int attrIndex = 0;
};
