#pragma once

#include "ui/panels/UIBase.h"

class AvatarController;
class Image;
class Label;
class Layout;
class RoomScript;
class ScrollView;
class UIAttrItemController;
class UIAvatarItemController;
class UICostumeInfoEx;
class UICostumeSetController;
class UINewMark;

enum class EHeroPage { Costumes, Abilities };

/// The current hero in a room, beside a tab of costumes and a tab of abilities.
class UIHero : public Panel<UIHero> {
public:
    static void Describe(Type<UIHero>& type);

    /// Coming back to full strength also refreshes both lists, since a reward card may have changed them.
    void SetAlpha(float value) override;
    /// Returns to the home screen.
    void OnBack();
    void OnChest();

    // Tabs

    void OnTab(int index);
    void OnTab(Ref<Image> tab);
    void OnSwitchTab();

    // Abilities

    void UpdateAbilities();
    void OnUpgradeHero() {}

    // Costumes

    void UpdateCostumes();
    /// Makes the list as long as its rows, and `extra` longer.
    void UpdateScrollViewSize(float extra);
    /// Selects a piece, and puts it on if it is owned.
    void OnTapCostume(UIAvatarItemController& item);
    /// Leaves no piece selected and no set's bonus open.
    void Deselect();
    /// These two work on the selected piece.
    void OnWearAvatar();
    void OnUnwearAvatar();
    /// Opens the costumes at the set of a piece.
    void HighlightCostume(int avatarid);
    void UpdateNewMarks() {}
    void OnUpgradeCostume() {}

    const std::vector<Ref<UIAvatarItemController>>& CostumeItems() const { return costumeItems; }
    const std::vector<Ref<UICostumeSetController>>& CostumeSets() const { return costumeSets; }
    const std::vector<Ref<UIAttrItemController>>& AttrItems() const { return attrItems; }
    Ref<AvatarController> AvatarAnim() const { return avatarAnim; }
    Ref<RoomScript> CurrRoomScript() const { return currRoomScript; }

    /// The tab that the next show opens on. It also decides the room, the hero's pose and the player bar.
    EHeroPage currTab = EHeroPage::Costumes;
    Ref<RectTransform> avatarRoot;

private:
    static constexpr int noCostume = -1;

    void OnCreate() override;
    void OnShow() override;
    void OnHide(Sequence sequence) override;

    void ShowAvatar();
    void ShowRoom();
    void UpdateLists();
    void StyleTab(int index);
    void CloseCostumeInfo();
    UICostumeSetController& SetOf(int itemIndex) const;
    /// The first item that shows a piece, or null.
    UIAvatarItemController* ItemOf(int avatarid) const;

    Ref<ScrollView> costumeScrollView;
    std::vector<Ref<SceneObject>> tabPages;
    std::vector<Ref<Label>> pageTitles;
    std::vector<Ref<Image>> tabs;  ///< "Costume" or "Ability" in a tab's name says what it shows.
    std::vector<Ref<Image>> tabIcons, tabMasks;
    Color tabActiveColor, tabInactiveColor;
    Ref<Label> costumeCountText, abilityCountText;
    Ref<Layout> costumeLayout;
    Ref<SceneObject> costumeSetRoot;
    Ref<RectTransform> costumeRoot;
    Ref<SceneObject> attrRoot;
    Ref<UICostumeInfoEx> costumeInfo;
    Ref<UINewMark> newMark;

    // These only grow, and are reused by position for whichever hero is shown.
    std::vector<Ref<UIAvatarItemController>> costumeItems;
    std::vector<Ref<UICostumeSetController>> costumeSets;
    std::vector<Ref<UIAttrItemController>> attrItems;

    Ref<AvatarController> avatarAnim;
    int currCostume = noCostume;  ///< The selected one of `costumeItems`.
    int currTabIndex = 0;
    Color defaultTitleColor;
    Ref<SceneObject> currRoom;
    Ref<RoomScript> currRoomScript;
};
