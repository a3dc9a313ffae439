/*
 * Shows one ability of the current hero and sells its next level. `UpdateView` sets the ability
 * and its slot, which the other methods read, so it has to come before them. The level and its
 * maximum are looked up anew on each use, and the table row for the current level gives the next
 * step's price, gain and required player level. A purchase changes coins, level and experience in
 * `Buy`, and the effects and reports follow only if that succeeds.
 */
#include "screens/hero/UIAttrItemController.h"

#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Economy.h"
#include "core/rules/Heroes.h"
#include "core/rules/Ids.h"
#include "core/rules/Tuning.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "platform/Platform.h"
#include "screens/hero/NameSize.h"
#include "screens/hero/RoomScript.h"
#include "screens/hero/UIHero.h"
#include "ui/panels/UIManager.h"
#include "ui/widgets/Highlights.h"

AUTHORABLE(UIAttrItemController);

namespace {

constexpr float xpToastDelay = 0.2f;

int CurrentHero() {
    return RuntimeData::Instance().currCharacterID;
}

bool IsOpen(const ResUpgradeHero& step) {
    return RuntimeData::Instance().level >= step.minlevel;
}

}  // namespace

void UIAttrItemController::Describe(Type<UIAttrItemController>& type) {
    using A = UIAttrItemController;
    type.Required("attrIconImage", &A::attrIconImage).Required("attrNameText", &A::attrNameText);
    type.Required("attrDescText", &A::attrDescText).Required("nextText", &A::nextText);
    type.Required("upgradeBtn", &A::upgradeBtn).Required("costText", &A::costText);
    type.Required("maxText", &A::maxText).Required("unlockText", &A::unlockText);
    type.Required("levels", &A::levels).Required("masks", &A::masks);
    type.Required("levelActiveColor", &A::levelActiveColor).Required("levelInactiveColor", &A::levelInactiveColor);
    type.Field("shortCostColor", &A::shortCostColor);
    type.Operation("OnUpgrade", &A::OnUpgrade);
}

void UIAttrItemController::OnCreate() {
    // Taken once, before `UpdateView` changes it. Were the current size read there instead, a
    // Chinese name would shrink by a point at every refresh, from 12 to 11 to 10.
    defaultAttrNameSize = attrNameText->FontSize();
}

int UIAttrItemController::Level() const {
    return MyDebug::GetAttrLevel(CurrentHero(), attrIndex);
}

int UIAttrItemController::MaxLevel() const {
    return MyDebug::GetAttrMaxLevel(CurrentHero(), attrIndex);
}

const ResUpgradeHero* UIAttrItemController::Step(int level) const {
    return Res::Instance().resUpgradeHeroData->Get(MyDebug::GetUpgradeHeroID(CurrentHero(), attrID, level));
}

void UIAttrItemController::UpdateView(int attrid, int index) {
    attrID = attrid;
    attrIndex = index;
    // The row of level 0 supplies the name and description at whatever level the ability stands.
    // If it is missing, the widgets keep what they showed.
    const ResUpgradeHero* texts = Step(0);
    if (!texts) return;
    attrIconImage->SetSprite(Res::Instance().GetSprite(Format("attr{0}", attrid)));
    attrNameText->SetText(MyDebug::Localised(texts->names));
    attrNameText->SetFontSize(NameSize(defaultAttrNameSize));
    attrDescText->SetText(MyDebug::Localised(texts->desc));
    ShowPips();

    nextText->Object().SetActive(false);
    // Tested before a step is looked up, so a finished ability shows its maximum and never a
    // price.
    if (Level() >= MaxLevel()) {
        nextText->SetText("");
        ShowOnButton(maxText);
    } else if (const ResUpgradeHero* step = Step(Level())) {
        ShowOffer(*step);
    }
}

void UIAttrItemController::ShowPips() {
    const int level = Level(), maxLevel = MaxLevel();
    for (int i = 0; i < std::ssize(levels); ++i) {
        // At level 2 of 5 with six images, the first two get the active colour, the next three the
        // inactive one, and the sixth is hidden.
        levels[i]->Object().SetActive(i < level || i < maxLevel);
        levels[i]->SetColor(i < level ? levelActiveColor : levelInactiveColor);
    }
}

void UIAttrItemController::ShowOffer(const ResUpgradeHero& step) {
    // Converted to a float so that the division keeps its fraction: a gain of 15 over a base of 10
    // gives 1.5, not 1.
    const auto divisor = static_cast<float>(MyDebug::Hardcode(Format("attrbase{0}", attrID)));
    // Translations mark the place of the number with "%%", which is turned into the placeholder
    // that `Format` fills.
    const std::string format = MyDebug::ReplaceAll(MyDebug::Localised(Step(0)->fmt), "%%", "{0}");
    nextText->SetText("+" + Format(format, static_cast<float>(step.inc) / divisor));
    costText->SetText(FormatNumber(step.cost, "n0"));
    // The button still answers, with its refusal, but the price says beforehand that the coins fall short.
    if (!costColor) costColor = costText->GetColor();
    // `costColor` holds the colour from before the first change, so the price can return to it
    // once there are coins enough. The sign of the cost in the table does not matter.
    costText->SetColor(RuntimeData::Instance().coin >= std::abs(step.cost) ? *costColor : shortCostColor);
    unlockText->SetText(Format(MyDebug::Text("upgradeunlock"), step.minlevel));
    ShowOnButton(IsOpen(step) ? costText : unlockText);
}

void UIAttrItemController::ShowOnButton(const Ref<Label>& shown) {
    // Enabled whenever the price is on the button, even one too high to pay; the maximum and the
    // unlock level disable it.
    upgradeBtn->SetEnabled(shown == costText);
    for (const Ref<Label>& label : {costText, maxText, unlockText}) label->Object().SetActive(label == shown);
}

void UIAttrItemController::OnUpgrade() {
    const ResUpgradeHero* step = Step(Level());
    // Checked again whatever the button shows, since the level is read afresh. The null test must
    // stand before `IsOpen`, which dereferences the step.
    if (Level() >= MaxLevel() || !step || !IsOpen(*step)) return;
    // Worked out before `Buy` raises the level; a lookup by `Level()` after that would find the
    // following step and its price.
    const int price = std::abs(step->cost);
    if (!Buy(price)) return upgradeBtn->Error();

    if (const Ref<RoomScript> room = UIHero::Instance()->CurrRoomScript()) room->OnUpgrade();
    MyDebug::HighlightMasks(masks, 0, 0.3f, 1.2f, "highlight", false);
    UIHero::Instance()->UpdateAbilities();
    Platform::Current().analytics.ItemPurchase(Format("能力升级{0}", attrID), 1, price);
    MsgType::UpgradeAbility.Broadcast();
    // Hero and ability share one number: hero 3 with ability 7 is logged as 307. Pairs stay
    // distinct while ability ids are below 100.
    LogManager::Log(LogEvent::UpgradeAbility, {CurrentHero() * 100 + attrID});
}

/// The price, the level and its point of experience are saved together.
bool UIAttrItemController::Buy(int price) {
    RuntimeData& data = RuntimeData::Instance();
    const SaveTransaction transaction;
    // If the coins fall short, or the change is refused, it leaves before the level is touched.
    if (data.coin < price || !MyDebug::ChangeCoin(-price, true)) return false;
    // `at` needs the hero to be in the dictionary already, and throws otherwise. The level is
    // changed in place, so the dictionary is saved explicitly afterwards.
    ++data.characterDict->at(CurrentHero()).attrLevelDict[attrID];
    data.characterDict.Save();
    UIManager::Instance().AddXp(1, upgradeBtn->Object(), xpToastDelay);
    return true;
}
