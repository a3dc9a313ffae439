/*
 * Draws one hero's tile and passes its taps on to UIHome. The tile does not remember whether it is
 * selected: UpdateView compares its sibling index with CurrSelect, so a new selection shows only
 * after a refresh. OnSelect provides that by updating the whole list.
 */
#include "screens/home/UIHomeSelectItem.h"

#include "core/rules/Heroes.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "screens/home/UIHome.h"
#include "screens/home/UIHomeHeroInfo.h"

AUTHORABLE(UIHomeSelectItem);

void UIHomeSelectItem::Describe(Type<UIHomeSelectItem>& type) {
    using I = UIHomeSelectItem;
    type.Required("rootTransform", &I::rootTransform).Required("button", &I::button);
    type.Required("selectImage", &I::selectImage).Required("lockImage", &I::lockImage);
    type.Required("nameText", &I::nameText).Required("selectedRim", &I::selectedRim);
    type.Operation("OnTap", &I::OnTap).Operation("OnButton", &I::OnButton);
}

void UIHomeSelectItem::UpdateView() {
    const int index = Object().SiblingIndex();
    const ResCharacter* hero = Res::Instance().resCharacterData->GetByIndex(index);
    if (!hero) return Log::Error("no available res character");

    // UIHome::SelectedHero reads this id to decide which hero to use or sell.
    characterid = hero->id;
    const bool isSelected = index == UIHome::Instance()->CurrSelect();
    const std::string picture = fmt::format("sel{}_{}", hero->configname, isSelected ? "active" : "inactive");
    selectImage->SetSprite(Res::Instance().GetSprite(picture));
    selectedRim->SetActive(isSelected);
    lockImage->Object().SetActive(!MyDebug::IsCharacterUnlocked(characterid));
    nameText->SetText(MyDebug::Localised(hero->names));
}

void UIHomeSelectItem::OnTap(Ref<UIHomeSelectItem> item) {
    UIHome& home = *UIHome::Instance();
    const int index = item->Object().SiblingIndex();
    // Tapping the selected tile again must not reach OnSelect, which would overwrite prevSelect
    // with the same index.
    if (index == home.CurrSelect()) return home.heroInfo->PulseButtons();
    home.OnSelect(index);
}

void UIHomeSelectItem::OnButton() {
    UIHome::Instance()->OnTapHero();
}
