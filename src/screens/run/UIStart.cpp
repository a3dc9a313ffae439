/*
 * Holds the screen before a run, where a tap starts the game and an endless level may offer to
 * swap a mission. OnReplace shows a select button on each open mission, OnSelect notes which one
 * was picked, and RefreshMission later redraws that item from the saved list. The three share
 * missionIndexToReplace and the slot order, which has to be the same in the panel's items and in
 * endlessMissionList. Cancelling or selecting ends in EndSelection, which hides the select
 * buttons.
 */
#include "screens/run/UIStart.h"

#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "engine/widgets/WidgetTweens.h"
#include "run/flow/GameManager.h"
#include "screens/missions/UIMissionPanel.h"
#include "services/ads/AdManager.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/widgets/Highlights.h"

AUTHORABLE(UIStart);

namespace {

constexpr float hideTime = 0.2f;

/// The slots of the endless missions that are still to be done.
std::vector<int> OpenEndlessSlots() {
    const LevelData record = MyDebug::GetLevelDataByIndex(GameManager::Instance().levelIndex);
    const std::vector<MissionSaveData>& missions = *RuntimeData::Instance().endlessMissionList;
    std::vector<int> slots;
    for (int slot = 0; slot < MyDebug::maxStar && slot < std::ssize(missions); ++slot)
        if (!missions[slot].isdone && !record.isdone[slot]) slots.push_back(slot);
    return slots;
}

/// The player has to have tried the missions first.
bool MayReplaceMission() {
    return MyDebug::IsEndlessLevel() && !OpenEndlessSlots().empty() && RuntimeData::Instance().endlessToday > 0 &&
           AdManager::Instance().CanWatch(EAdScene::Replace);
}

}  // namespace

void UIStart::Describe(Type<UIStart>& type) {
    type.Base<UIBase>().Required("tapText", &UIStart::tapText).Required("missionRoot", &UIStart::missionRoot);
    type.Required("replaceBtn", &UIStart::replaceBtn).Required("cancelBtn", &UIStart::cancelBtn);
    type.Operation("OnTap", &UIStart::OnTap);
    type.Operation("OnReplace", &UIStart::OnReplace).Operation("OnCancel", &UIStart::OnCancel);
}

void UIStart::OnShow() {
    missionPanel = UIMissionPanel::Show(EMissionPanelType::Play, *missionRoot);
    if (MayReplaceMission()) replaceBtn->Show();
}

void UIStart::OnTap() {
    // A second tap while the panel is hiding must not start the game again.
    if (isDone) return;
    isDone = true;
    Hide();
    SoundManager::Instance().Play("showup");
    GameManager::Instance().GameStart();
}

void UIStart::OnHide(Sequence sequence) {
    // The run has begun, and the touches belong to it.
    rootCanvasGroup->blocksRaycasts = false;
    // The panel shrinks for 0.2 seconds and is handed back only afterwards, or it would vanish at
    // once. The exchange leaves the field null.
    sequence.Insert(0, Scale(missionPanel, 0, hideTime).Ease(NamedCurve("inback")))
        .Join(Fade(*tapText, 0, hideTime))
        .AppendCallback([this] { UIMissionPanel::Hide(std::exchange(missionPanel, nullptr)); });
}

void UIStart::OnReplace() {
    replaceBtn->Hide();
    cancelBtn->Show();
    // The slots are worked out afresh and used directly as indexes, so the panel needs an item for
    // each of them; at() throws if one is missing.
    for (const int slot : OpenEndlessSlots()) missionPanel->MissionItems().at(slot)->selectBtn->Show();
}

void UIStart::OnCancel() {
    // The offer returns only on a cancel. OnSelect keeps replaceBtn hidden, as the choice has been
    // made.
    replaceBtn->Show();
    EndSelection();
}

void UIStart::OnSelect(UIMissionItemEx& missionItem) {
    replaceBtn->Hide();
    EndSelection();
    const auto& items = missionPanel->MissionItems();
    // The item is found by its address, not by its mission, so two equal missions cannot be
    // confused. An item that is not in this panel would give the index one past the end.
    missionIndexToReplace =
        static_cast<int>(std::ranges::find(items, &missionItem, &Ref<UIMissionItemEx>::Get) - items.begin());
    Log::Info("to replace {}", missionIndexToReplace);
}

void UIStart::EndSelection() {
    cancelBtn->Hide();
    for (const Ref<UIMissionItemEx>& item : missionPanel->MissionItems()) item->selectBtn->Hide();
}

void UIStart::RefreshMission() {
    constexpr float highlightTime = 0.9f;
    // The panel may have been hidden by the time this is called, and its mission items with it.
    if (!Object().IsActive() || !MyDebug::IsEndlessLevel()) return;
    SoundManager::Instance().Play("revive");
    UIMissionItemEx& item = *missionPanel->MissionItems().at(missionIndexToReplace);
    // The id is read from the saved list, so the new mission has to be stored there before this
    // call, and OnSelect must have set the index.
    item.UpdateView(RuntimeData::Instance().endlessMissionList->at(missionIndexToReplace).id);
    // The pointer and the 1 form a list of a single mask, so only the replaced item lights up.
    MyDebug::HighlightMasks({&item.fullMask, 1}, 0, highlightTime, 1, "", false);
}
