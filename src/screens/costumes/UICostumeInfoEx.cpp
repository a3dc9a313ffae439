/*
 * Shows one costume piece in a card that pops open and shrinks shut. UpdateView takes the piece
 * from the hero screen's tile at an index, fills in what holds for any piece, and goes on to
 * stars, fragments and the wear button if it is unlocked. The canvas group's interactable flag
 * doubles as the record of whether the card is open. Wearing is passed on to the hero screen,
 * after which the card closes itself.
 */
#include "screens/costumes/UICostumeInfoEx.h"

#include "actors/avatar/Avatars.h"
#include "core/rules/Costumes.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "screens/costumes/UIAvatarItemController.h"
#include "screens/costumes/UICostumeSetController.h"
#include "screens/hero/UIHero.h"
#include "ui/panels/UIManager.h"

AUTHORABLE(UICostumeInfoEx);

namespace {

constexpr float popTime = 0.1f;
constexpr float lingerAfterWearing = 0.3f;

}  // namespace

void UICostumeInfoEx::Describe(Type<UICostumeInfoEx>& type) {
    using C = UICostumeInfoEx;
    type.Base<CostumeLook>().Required("rectTransform", &C::rectTransform).Required("canvasGroup", &C::canvasGroup);
    type.Required("nameText", &C::nameText).Required("starRoot", &C::starRoot).Required("locked", &C::locked);
    type.Required("numRoot", &C::numRoot).Required("numText", &C::numText).Required("numFillImage", &C::numFillImage);
    type.Required("arrowImage", &C::arrowImage).Required("red", &C::red).Required("green", &C::green);
    type.Required("bonusText", &C::bonusText).Required("giftImage", &C::giftImage);
    type.Required("bonusUpgradeText", &C::bonusUpgradeText).Required("setBonusText", &C::setBonusText);
    type.Required("wearBtn", &C::wearBtn).Required("wearText", &C::wearText).Required("unwearText", &C::unwearText);
    type.Required("upgradeBtn", &C::upgradeBtn).Required("costText", &C::costText);
    type.Field("upgradeHighlights", &C::upgradeHighlights);
    type.Operation("OnClose", &C::OnClose).Operation("OnWear", &C::OnWear).Operation("OnUpgrade", &C::OnUpgrade);
}

void UICostumeInfoEx::UpdateView(int index) {
    avatarindex = index;
    // A card that is already open changes its content without popping again.
    if (!canvasGroup->interactable) Open();
    avatarid = UIHero::Instance()->CostumeItems().at(index)->avatarid;
    itemImage->SetSprite(MyDebug::GetAvatarSprite(avatarid));
    const ResAvatar* row = Row();
    const ResUpgradeCostume* tier = row ? Res::Instance().resUpgradeCostumeData->Get(row->upgradeid) : nullptr;
    // Without a row or a tier, just the picture has changed; the remaining content is still that
    // of the previous piece.
    if (!tier) return;

    const bool isUnlocked = MyDebug::IsAvatarUnlocked(avatarid);
    Lock(!isUnlocked);
    locked->SetActive(!isUnlocked);
    // Comes before ShowFragments and ShowWearButton, which may hide two of these again.
    for (SceneObject* owned : {starRoot.Get(), numRoot.Get(), &wearBtn->Object()}) owned->SetActive(isUnlocked);
    ShowBonuses(*row);
    ShowUpgrade(*tier);
    if (!isUnlocked) return;
    ShowStars();
    ShowFragments();
    ShowWearButton();
}

void UICostumeInfoEx::Open() {
    canvasGroup->interactable = canvasGroup->blocksRaycasts = true;
    Object().SetActive(true);
    // Starts at half size whatever scale the last closing left, and grows to full size in popTime.
    rectTransform->Object().SetLocalScale(0.5f);
    Scale(rectTransform, 1, popTime);
}

void UICostumeInfoEx::ShowBonuses(const ResAvatar& row) {
    nameText->SetText(MyDebug::Localised(row.names));
    bonusText->SetText(
        Format(MyDebug::Text("bonusdesc"), MyDebug::GetCostumeBonus(avatarid), MyDebug::GetCostumeGiftBonus(avatarid)));
    giftImage->Object().SetActive(RuntimeData::Instance().lang == LanguageIndex::english);
    setBonusText->SetText(SetBonusDescription(row));
    // The set's bonus stays readable at half strength until the whole set is unlocked.
    setBonusText->SetColor(Color::white.WithAlpha(MyDebug::IsAvatarSetUnlocked(avatarid) ? 1 : 0.5f));
}

void UICostumeInfoEx::ShowUpgrade(const ResUpgradeCostume& tier) {
    // Being unlocked is checked first, so CanUpgradeCostume is not asked about a locked piece.
    const bool canUpgrade = MyDebug::IsAvatarUnlocked(avatarid) && MyDebug::CanUpgradeCostume(avatarid);
    arrowImage->Object().SetActive(canUpgrade);
    upgradeBtn->Object().SetActive(canUpgrade);
    for (const Ref<SceneObject>& highlight : upgradeHighlights) highlight->SetActive(canUpgrade);
    numFillImage->SetColor(canUpgrade ? green : red);
    if (!canUpgrade) return bonusUpgradeText->SetText("");
    bonusUpgradeText->SetText(Format(MyDebug::Text("bonusupgradedesc"), tier.addvalue, tier.giftaddvalue));
    costText->SetText(FormatNumber(MyDebug::GetUpgradeCostumeCost(avatarid), "n0"));
}

void UICostumeInfoEx::ShowFragments() {
    const int needed = MyDebug::GetUpgradeCostumeCount(avatarid);
    // A negative count means there is nothing to collect towards, so the whole counter goes.
    if (needed < 0) return numRoot->SetActive(false);
    const int held = RuntimeData::Instance().costumeDict->at(avatarid).count;
    numText->SetText(Format("{0}/{1}", held, needed));
    // Holding 3 of 4 fills 0.75 of the bar. Holding 9 of 4 gives 2.25, which is cut to 1, though
    // the text still reads 9/4.
    numFillImage->SetFillAmount(std::min(1.0f, static_cast<float>(held) / static_cast<float>(needed)));
}

void UICostumeInfoEx::ShowWearButton() {
    // Worn or not is read from the tile, and OnWear later relies on this copy to choose its
    // direction.
    isOn = UIHero::Instance()->CostumeItems()[avatarindex]->isOn;
    wearText->Object().SetActive(!isOn);
    unwearText->Object().SetActive(isOn);
    // A default piece can be put on but not taken off here, so its button goes while it is worn.
    if (isOn && MyDebug::IsDefaultAvatar(avatarid)) wearBtn->Object().SetActive(false);
}

void UICostumeInfoEx::OnClose(float delay) {
    // Cleared at once, not when the shrinking ends, so the card takes no second tap during the
    // delay and a new UpdateView opens it afresh.
    canvasGroup->interactable = canvasGroup->blocksRaycasts = false;
    const Ref<SceneObject> mask = UIManager::Instance().mask->Object();
    mask->SetActive(true);
    // The selection is dropped as the animation starts, and the mask lifts when it completes. The
    // lambda holds its own reference to the mask, since it runs after this method has returned.
    Scale(rectTransform, 0, popTime).Delay(delay).OnStart([] { UIHero::Instance()->Deselect(); }).OnComplete([mask] {
        mask->SetActive(false);
    });
}

void UICostumeInfoEx::OnWear() {
    if (isOn)
        UIHero::Instance()->OnUnwearAvatar();
    else
        UIHero::Instance()->OnWearAvatar();
    // The card lingers for 0.3 and shrinks for 0.1, so the mask stays up for about 0.4 in all.
    OnClose(lingerAfterWearing);
}
