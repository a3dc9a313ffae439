#pragma once

#include "ui/panels/UIBase.h"

class UIAttrItemController;
class UIAvatarItemController;
class UICostumeSetController;

enum class EHeroPage { Costumes, Abilities };

/// The screen of a hero's costumes and abilities.
class UIHero : public Panel<UIHero> {
public:
    const std::vector<Ref<UIAvatarItemController>>& CostumeItems() const { return costumeItems; }
    const std::vector<Ref<UICostumeSetController>>& CostumeSets() const { return costumeSets; }
    const std::vector<Ref<UIAttrItemController>>& AttrItems() const { return attrItems; }

    EHeroPage currTab = EHeroPage::Costumes;  ///< The tab that the next show opens on.

private:
    std::vector<Ref<UIAvatarItemController>> costumeItems;
    std::vector<Ref<UICostumeSetController>> costumeSets;
    std::vector<Ref<UIAttrItemController>> attrItems;
};
