/*
 * Fills the hero screen's two lists and handles taps on costume pieces. UpdateAbilities and
 * UpdateCostumes reuse the rows from earlier heroes and spawn more when a list runs out. Items sit
 * in the same order as the hero's pieces, so a position in `costumeItems` also identifies the set,
 * and SetOf relies on this. A tap goes through OnTapCostume, which moves the selection in
 * `currCostume` and passes an owned piece on to OnWearAvatar. Wearing and unwearing change the
 * avatar and the item marks together.
 */
#include <algorithm>

#include "actors/avatar/AvatarController.h"
#include "core/rules/Costumes.h"
#include "core/rules/Heroes.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "core/text/Text.h"
#include "engine/text/Format.h"
#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollView.h"
#include "screens/costumes/UIAvatarItemController.h"
#include "screens/costumes/UICostumeSetController.h"
#include "screens/hero/UIAttrItemController.h"
#include "screens/hero/UIHero.h"
#include "sound/SoundManager.h"
#include "ui/toasts/FloatUI.h"
#include "ui/widgets/UINewMark.h"

namespace {

constexpr float listFootMargin = 10;

int CurrentHero() {
    return RuntimeData::Instance().currCharacterID;
}

std::string OutOf(int count, std::size_t total) {
    return Format("{0}<size=4> </size>/<size=4> </size>{1}", count, total);
}

/// A list's entry, which is spawned if the list ends just before it.
template <class T>
T& EntryAt(std::vector<Ref<T>>& entries, std::size_t index, std::string_view templateName, SceneObject& parent) {
    if (index == entries.size()) entries.emplace_back(SpawnFloatUI(templateName, parent).Need<T>());
    return *entries[index];
}

}  // namespace

void UIHero::UpdateAbilities() {
    const int hero = CurrentHero();
    // A hero without a row leaves the list and the count as they were.
    if (!Res::Instance().resCharacterData->Get(hero)) return;
    const auto& upgrades = *Res::Instance().resUpgradeHeroData;
    int rows = 0, levels = 0;
    // Rows are counted apart from slots, because empty slots are skipped: if slots 0, 1 and 3 hold
    // attributes, they fill rows 0, 1 and 2, while the last row is still told slot 3. A slot's
    // level counts towards the total even when it has no upgrade row and so gets no entry.
    for (int slot = 0; slot < MyDebug::maxAttr; ++slot) {
        const int attr = MyDebug::GetAttrBase(hero, slot).attr;
        if (attr == 0) continue;
        levels += MyDebug::GetAttrLevel(hero, slot);
        if (upgrades.Get(MyDebug::GetUpgradeHeroID(hero, attr, 0)))
            EntryAt(attrItems, rows++, "ItemAttr", *attrRoot).UpdateView(attr, slot);
    }
    abilityCountText->SetText(OutOf(levels, upgrades.GetList(hero).size()));
}

void UIHero::UpdateCostumes() {
    const int hero = CurrentHero();
    const auto& pieces = Res::Instance().resAvatarData->GetList(hero);
    for (int set = 0; set < MyDebug::GetAvatarSetNum(hero); ++set) {
        // The pieces must be listed set by set, with avatarPartNum of them in each. If that were
        // 4, set 2 would take pieces 8 to 11. A set's row is identified by its first piece.
        const int first = set * MyDebug::avatarPartNum;
        UICostumeSetController& row = EntryAt(costumeSets, set, "ItemCostumeSet", *costumeSetRoot);
        row.UpdateView(pieces[first]->id);
        for (int i = first; i < first + MyDebug::avatarPartNum; ++i)
            EntryAt(costumeItems, i, "ItemCostumeEx", *row.costumeRoot).UpdateView(pieces[i]->id);
    }
    newMark->UpdateView(hero);
    const std::string owned = OutOf(MyDebug::GetUnlockedCostumeNum(hero), pieces.size());
    costumeCountText->SetText(Format("{0} {1}", MyDebug::Text("unlockedcostume"), owned));
}

void UIHero::UpdateScrollViewSize(float extra) {
    const auto sets = static_cast<float>(MyDebug::GetAvatarSetNum(CurrentHero()));
    const float rowHeight = costumeSets.empty() ? 0 : costumeSets.front()->DefaultHeight();
    // There is one gap fewer than there are rows: 3 sets of height 100 with a spacing of 10 make
    // 320. The height comes from the first row at its default, so an opened bonus has to be passed
    // in as `extra`.
    const float rows = sets * rowHeight + (sets - 1) * costumeLayout->spacing.y;
    // The root hangs below the top of the content, so its y is negative: -50 means 50 units above
    // the rows.
    const float top = -costumeRoot->AnchoredPosition().y;
    costumeScrollView->Content().SetHeight(top + costumeRoot->Object().LocalScale().y * rows + extra + listFootMargin);
}

void UIHero::HighlightCostume(int avatarid) {
    OnTab(static_cast<int>(EHeroPage::Costumes));
    const auto lastSet = static_cast<float>(MyDebug::GetAvatarSetNum(CurrentHero()) - 1);
    // The first set gives 0 and the last gives 1. Scroll positions run the other way, with 1 at
    // the top, so set 1 of five gives a share of 0.25 and a position of 0.75. A single set would
    // divide by zero, and gets 0.
    const float share = lastSet > 0 ? static_cast<float>(MyDebug::GetAvatarSet(avatarid)) / lastSet : 0;
    costumeScrollView->SetNormalizedPosition(1 - share);
}

void UIHero::OnTapCostume(UIAvatarItemController& item) {
    // The item must be one of `costumeItems`, since its position there is what gets stored.
    const auto index = static_cast<int>(std::ranges::find(costumeItems, Ref(item)) - costumeItems.begin());
    // A second tap on the selected piece changes nothing, nor does a tap on an item without a
    // piece.
    if (index == currCostume || item.avatarid == 0) return;
    // This has to run before `currCostume` changes, as it uses the old index to clear the old
    // item. OnWearAvatar then reads the new one.
    Deselect();
    currCostume = index;
    item.Select(true);
    SetOf(index).UpdateSetBonus(true);
    newMark->UpdateView(CurrentHero());
    if (MyDebug::IsAvatarUnlocked(item.avatarid)) return OnWearAvatar();

    // Only a locked piece gets this far. If endless play unlocks it, the requirement is added to
    // the bonus that was just opened.
    const ResAvatar* piece = Res::Instance().resAvatarData->Get(item.avatarid);
    if (piece && piece->unlockcond == EUnlockType::Endless)
        SetOf(index).AddBonusLine(Format(MyDebug::Text("costumedesc"), piece->unlockparam));
}

void UIHero::Deselect() {
    // The index stays valid after a change of hero because the list never shrinks.
    if (currCostume != noCostume) costumeItems[currCostume]->Select(false);
    currCostume = noCostume;
    for (const Ref<UICostumeSetController>& set : costumeSets) set->UpdateSetBonus(false);
}

void UIHero::OnWearAvatar() {
    // A piece must be selected: with noCostume, `at` throws.
    UIAvatarItemController& item = *costumeItems.at(currCostume);
    // Parts count from 1 and the avatar's array from 0, so part 1 is read from entry 0. The old
    // piece is unmarked before the new one is marked. If both are the same item, it therefore ends
    // up marked as worn.
    if (UIAvatarItemController* worn = ItemOf(avatarAnim->avatarData.avatars.at(item.part - 1))) {
        avatarAnim->TakeOffPart(item.part, true);
        worn->Wear(false);
    }
    avatarAnim->WearAvatar(item.part, item.avatarid, true);
    item.Wear(true);
}

void UIHero::OnUnwearAvatar() {
    UIAvatarItemController& item = *costumeItems.at(currCostume);
    avatarAnim->TakeOffPart(item.part, true);
    item.Wear(false);
    // The part falls back to the hero's default piece when the list shows it. Taking off the
    // default itself puts it straight back on, which is why its mark is cleared first and set
    // last.
    if (UIAvatarItemController* plain = ItemOf(MyDebug::GetDefaultAvatarID(CurrentHero(), item.part))) {
        avatarAnim->WearAvatar(item.part, plain->avatarid, true);
        plain->Wear(true);
    }
    SoundManager::Instance().Play("wear");
}

UICostumeSetController& UIHero::SetOf(int itemIndex) const {
    return *costumeSets.at(itemIndex / MyDebug::avatarPartNum);
}

UIAvatarItemController* UIHero::ItemOf(int avatarid) const {
    const auto found = std::ranges::find(costumeItems, avatarid, [](const auto& item) { return item->avatarid; });
    return found == costumeItems.end() ? nullptr : found->Get();
}
