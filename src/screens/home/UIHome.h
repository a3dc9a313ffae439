#pragma once

#include "ui/panels/UIBase.h"

class Image;
class Label;
class ScrollPointer;
class TouchButton;
class UIHomeDailyMission;
class UIHomeHeroInfo;
class UIHomeSelectItem;
class UIHomeShop;
class UIHomeTab;
class UINewMark;

/// The home screen: pages for the daily missions, the heroes and the shop, and the ways to every other menu.
class UIHome : public Panel<UIHome> {
public:
    static constexpr int shopPage = 2;

    static void Describe(Type<UIHome>& type);

    /// Coming back to full strength also refreshes the heroes, since a reward card may have brought one.
    void SetAlpha(float value) override;
    void UpdateCoins();

    // Pages. A drag beyond either end counts as the page at that end.

    int CurrPage() const;
    int PrevPage() const;
    void OnTab(Ref<Image> tab);
    /// Follows every change of page.
    void OnSwitch();

    // Heroes. An index is a position in the hero table.

    /// Refreshes the list and the strip; with `showup` the hero's card also makes its entrance.
    void UpdateSelector(bool showup);
    /// A locked hero is only looked at: the current one stays.
    void OnSelect(int index);
    void OnTapUnlock();

    const std::vector<Ref<UIHomeSelectItem>>& SelectItems() const { return selectItems; }
    int CurrSelect() const { return currSelect; }
    int PrevSelect() const { return prevSelect; }

    // The ways out

    void OnTapStart();
    void OnTapHero();
    void OnTapAbility();
    void OnTapLevel();
    void OnOption();
    void OnChest();

    Ref<ScrollPointer> scroll;
    std::vector<Ref<UIHomeTab>> tabItems;  ///< In the order of their pages.
    Ref<UIHomeHeroInfo> heroInfo;
    Ref<UINewMark> costumeNewMark, abilityNewMark;

private:
    void OnShow() override;
    void OnHide(Sequence sequence) override;
    void OnFrame() override;
    void OnResized() override;

    int NearestPage(int index) const;
    void LayOutPages();
    void PulsePage(int page);

    int SelectedHero() const;
    void SelectCurrentHero();
    void UpdateNewMarks();
    void RaiseSelectItems();

    std::vector<Ref<RectTransform>> tabPages;
    std::vector<Ref<TouchButton>> buttons;
    Ref<Label> coinNumText;
    Ref<UIHomeShop> shop;
    Ref<UIHomeDailyMission> dailyMission;
    Ref<SceneObject> selectRoot;
    std::vector<Ref<Image>> tabMasks;
    Ref<SceneObject> chestNewMark;

    std::vector<Ref<UIHomeSelectItem>> selectItems;
    int currSelect = 0;
    int prevSelect = -1;
};
