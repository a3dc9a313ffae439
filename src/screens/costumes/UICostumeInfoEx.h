#pragma once

#include "screens/costumes/CostumeLook.h"
#include "ui/widgets/TouchButton.h"

struct ResUpgradeCostume;

/// A card with all about one costume piece. The hero screen closes it, but nothing opens it: costumes have no upgrades.
class UICostumeInfoEx : public CostumeLook {
public:
    static void Describe(Type<UICostumeInfoEx>& type);

    /// Opens the card on one of the hero screen's `CostumeItems`.
    void UpdateView(int index);
    /// Closes it, and with it the hero screen's selection. The screen takes no touches meanwhile.
    void OnClose(float delay);
    void OnWear();
    void OnUpgrade() {}

private:
    void Open();
    void ShowBonuses(const ResAvatar& row);
    void ShowUpgrade(const ResUpgradeCostume& tier);
    void ShowFragments();
    void ShowWearButton();

    Ref<RectTransform> rectTransform;
    Ref<CanvasGroup> canvasGroup;
    Ref<Label> nameText;
    Ref<SceneObject> starRoot, numRoot, locked;
    Ref<Label> numText;
    Ref<Image> numFillImage, arrowImage, giftImage;
    Color red, green;
    Ref<Label> bonusText, bonusUpgradeText, setBonusText;
    Ref<TouchButton> wearBtn, upgradeBtn;
    Ref<Label> wearText, unwearText, costText;
    std::vector<Ref<SceneObject>> upgradeHighlights;
    int avatarindex = 0;
};
