/*
 * Points the highlight mask at parts of the hero screen, which it finds through MissionAnswers.
 * HighlightNewAvatar has to run first, because it stores the piece in newavatarid, from which the
 * two set steps find their row. Those steps only show something, while the new piece and the
 * upgrade button can be tapped.
 */
#include "core/rules/Costumes.h"
#include "engine/widgets/RectTransform.h"
#include "missions/model/MissionAnswers.h"
#include "missions/tutorial/TutorialEventManager.h"
#include "missions/tutorial/UIHighlightMask.h"

namespace {

/// The hero screen's row for the set of a piece, if it shows one.
std::optional<CostumeSetRow> SetOf(int avatarid) {
    // The row is looked up by the set's piece 1, so any piece of a set leads to the same row.
    const int head = MyDebug::GetAvatarID(MyDebug::GetAvatarCharacterID(avatarid), MyDebug::GetAvatarSet(avatarid), 1);
    return MissionAnswers::Get().costumeSet(head);
}

}  // namespace

void TutorialEventManager::DescribeHighlights(Type<TutorialEventManager>& type) {
    using M = TutorialEventManager;
    type.Operation("HighlightNewAvatar", &M::HighlightNewAvatar).Operation("HighlightNewSet", &M::HighlightNewSet);
    type.Operation("HighlightNewSetBonus", &M::HighlightNewSetBonus);
    type.Operation("HighlightUpgradeAttr", &M::HighlightUpgradeAttr);
}

void TutorialEventManager::HighlightNewAvatar() {
    for (const CostumePiece& piece : MissionAnswers::Get().costumePieces()) {
        if (!MyDebug::IsNewCostume(piece.avatarid)) continue;
        newavatarid = piece.avatarid;
        return UIHighlightMask::Instance().Set(piece.object->Need<RectTransform>());
    }
    GuideEnd();  // With nothing to tap, the step would never end.
}

void TutorialEventManager::HighlightNewSet() {
    // This form of Set disables the frame's button, so something other than a tap has to end the
    // step, such as a Sleep.
    if (const auto set = SetOf(newavatarid)) UIHighlightMask::Instance().Set(set->row, false);
}

void TutorialEventManager::HighlightNewSetBonus() {
    if (const auto set = SetOf(newavatarid)) UIHighlightMask::Instance().Set(set->bonus, false);
}

void TutorialEventManager::HighlightUpgradeAttr() {
    if (const Ref<RectTransform> button = MissionAnswers::Get().firstUpgradeButton())
        UIHighlightMask::Instance().Set(button);
}
