#include "core/rules/Costumes.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "missions/tutorial/UIHighlightMask.h"
#include "screens/costumes/UIAvatarItemController.h"
#include "screens/costumes/UICostumeSetController.h"
#include "screens/hero/UIAttrItemController.h"
#include "screens/hero/UIHero.h"

namespace {

/// The hero screen's row for the set of a piece, or null.
UICostumeSetController* SetOf(int avatarid) {
    const int head = MyDebug::GetAvatarID(MyDebug::GetAvatarCharacterID(avatarid), MyDebug::GetAvatarSet(avatarid), 1);
    for (const Ref<UICostumeSetController>& set : UIHero::Instance()->CostumeSets())
        if (set->avatarid == head) return set.Get();
    return nullptr;
}

}  // namespace

void TutorialEventManager::DescribeHighlights(Type<TutorialEventManager>& type) {
    using M = TutorialEventManager;
    type.Operation("HighlightNewAvatar", &M::HighlightNewAvatar).Operation("HighlightNewSet", &M::HighlightNewSet);
    type.Operation("HighlightNewSetBonus", &M::HighlightNewSetBonus);
    type.Operation("HighlightUpgradeAttr", &M::HighlightUpgradeAttr);
}

void TutorialEventManager::HighlightNewAvatar() {
    for (const Ref<UIAvatarItemController>& item : UIHero::Instance()->CostumeItems()) {
        if (!MyDebug::IsNewCostume(item->avatarid)) continue;
        newavatarid = item->avatarid;
        return UIHighlightMask::Instance().Set(item->Object().Need<RectTransform>());
    }
    GuideEnd();  // With nothing to tap, the step would never end.
}

void TutorialEventManager::HighlightNewSet() {
    if (const auto* set = SetOf(newavatarid)) UIHighlightMask::Instance().Set(set->rectTransform, false);
}

void TutorialEventManager::HighlightNewSetBonus() {
    if (const auto* set = SetOf(newavatarid)) UIHighlightMask::Instance().Set(set->setBonusRoot, false);
}

void TutorialEventManager::HighlightUpgradeAttr() {
    const auto& abilities = UIHero::Instance()->AttrItems();
    if (!abilities.empty()) UIHighlightMask::Instance().Set(abilities.front()->upgradeBtn->Rectangle());
}
