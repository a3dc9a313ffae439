/*
 * Fills a costume's tile and keeps its marks for selected, worn and new. UpdateView first returns
 * the tile to an empty state, then dresses it from the costume's row and the owning hero's outfit.
 * Taps go to the hero screen, which can use Select and Wear to change the marks.
 */
#include "screens/costumes/UIAvatarItemController.h"

#include "actors/avatar/Avatars.h"
#include "core/analytics/LogManager.h"
#include "core/base/Lookup.h"
#include "core/rules/Costumes.h"
#include "core/state/RuntimeData.h"
#include "core/tables/HeroRows.h"
#include "engine/render/SpriteLibrary.h"
#include "screens/hero/UIHero.h"
#include "ui/widgets/TouchButton.h"

AUTHORABLE(UIAvatarItemController);

namespace {

constexpr float unlockedLift = 2;

}  // namespace

void UIAvatarItemController::Describe(Type<UIAvatarItemController>& type) {
    using I = UIAvatarItemController;
    type.Base<CostumeLook>().Required("glowImage", &I::glowImage).Required("checkImage", &I::checkImage);
    type.Required("newMark", &I::newMark).Required("newMarkImage", &I::newMarkImage).Field("red", &I::red);
    type.Field("button", &I::button).Field("defaultSprite", &I::defaultSprite);
    type.Operation("OnTap", &I::OnTap);
}

void UIAvatarItemController::UpdateView(int id) {
    itemImage->SetSprite(defaultSprite);
    // Set before the calls below, which look the costume up by it.
    avatarid = id;
    Select(false);
    Wear(false);
    UpdateNewMark();
    const ResAvatar* row = Row();
    // Clear colour hides the picture of an empty tile; Lock gives it a visible colour again when
    // the tile gets a costume.
    if (!row) return itemImage->SetColor(Color::clear);

    part = static_cast<int>(row->part);
    const bool isUnlocked = MyDebug::IsAvatarUnlocked(id);
    itemImage->SetSprite(MyDebug::GetAvatarSprite(id));
    itemImage->Rectangle().SetAnchoredPosition({0, isUnlocked ? unlockedLift : 0});
    Lock(!isUnlocked);
    if (isUnlocked) ShowStars();
    // The outfit is a list by part, counted from 0, while parts count from 1: part 1 is at entry
    // 0. Without data for the hero the tile stays unworn.
    if (const CharacterData* hero = Lookup(*RuntimeData::Instance().characterDict, row->character))
        Wear(hero->avatars.at(part - 1) == id);
}

void UIAvatarItemController::Select(bool isSelected) {
    // The isNew test limits saving to the first selection; later ones change just the glow.
    if (isSelected && MyDebug::IsNewCostume(avatarid)) {
        auto& costumes = RuntimeData::Instance().costumeDict;
        costumes->at(avatarid).isNew = false;
        costumes.Save();
        UpdateNewMark();
    }
    glowImage->Object().SetActive(isSelected);
}

void UIAvatarItemController::Wear(bool on) {
    checkImage->Object().SetActive(on);
    isOn = on;
}

void UIAvatarItemController::UpdateNewMark() {
    newMark->SetActive(MyDebug::IsNewCostume(avatarid));
    newMarkImage->SetColor(red);
}

void UIAvatarItemController::OnTap(Ref<UIAvatarItemController> item) {
    LogManager::Log(LogEvent::ButtonClick, {std::to_string(item->avatarid)});
    // Works on the tile that is passed in, which need not be the one whose method runs.
    UIHero::Instance()->OnTapCostume(*item);
}
