/*
 * Manages the life of a pooled mission panel: spawning, rows, stars and return to the pool. Show
 * places the panel and fills it through UpdateView, and OnDespawned gives back the rows and hides
 * what a view may have switched on. Rows and stars are matched by slot, which is the order in
 * which rows were added. CheckMissions builds the level result's animation, in which each finished
 * row later calls HighlightStar.
 */
#include "screens/missions/UIMissionPanel.h"

#include "core/base/Lookup.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "missions/model/MissionManager.h"
#include "screens/end/UIEndLevelUpEx.h"
#include "screens/xp/UILevelController.h"
#include "ui/toasts/FloatUI.h"
#include "ui/widgets/Highlights.h"

AUTHORABLE(UIMissionPanel);

namespace {

constexpr Color endlessStarColor{0.94f, 0.45f, 0.92f, 1};

void ShowStar(Image& star, bool isEarned) {
    // Only an earned star is tinted; in the endless level an unearned one looks the same as
    // elsewhere.
    const bool isTinted = isEarned && MyDebug::IsEndlessLevel();
    const char* sprite = isTinted ? "levelstar_active2" : isEarned ? "levelstar_active" : "levelstar_inactive";
    star.Object().SetActive(true);
    star.SetSprite(Res::Instance().GetSprite(sprite));
    star.SetColor(isTinted ? endlessStarColor : Color::white);
}

void RecordEndlessStar(int missionid) {
    auto& completed = RuntimeData::Instance().completedEndlessList;
    completed->push_back(missionid);
    completed.Save();
}

}  // namespace

void UIMissionPanel::Describe(Type<UIMissionPanel>& type) {
    using P = UIMissionPanel;
    type.Required("rectTransform", &P::rectTransform).Required("canvasGroup", &P::canvasGroup);
    type.Required("missionRoot", &P::missionRoot).Field("bg", &P::bg);
    type.Field("heightBase", &P::heightBase).Field("heightInterval", &P::heightInterval);
    type.Field("stars", &P::stars).Field("starMasks", &P::starMasks);
    type.Field("rewardRoot", &P::rewardRoot).Field("rewardText", &P::rewardText);
    type.Field("endlessRewardRoot", &P::endlessRewardRoot).Field("endlessRewardText", &P::endlessRewardText);
    type.Field("endlessRewardRootTransform", &P::endlessRewardRootTransform);
    type.Field("endlessRewardImage", &P::endlessRewardImage).Field("endlessAllDoneRoot", &P::endlessAllDoneRoot);
}

UIMissionPanel& UIMissionPanel::Show(EMissionPanelType panelType, SceneObject& parent, std::string_view templateName) {
    UIMissionPanel& panel = SpawnFloatUI(templateName, parent).Need<UIMissionPanel>();
    panel.Object().SetLocalScale(1);
    panel.Object().SetLocalPosition({0, 0});
    // This follows the resets because it may replace the scale, as the notification view does.
    panel.UpdateView(panelType);
    return panel;
}

void UIMissionPanel::Hide(Ref<UIMissionPanel> panel) {
    if (panel) panel->Hide();
}

void UIMissionPanel::Hide() {
    Despawn(Object());
}

void UIMissionPanel::OnCreate() {
    // FitToRows changes the size for each view, so the authored width is kept here for it to start
    // from.
    defaultSize = rectTransform->Size();
}

void UIMissionPanel::OnDespawned() {
    // The list is emptied for the next use. The run views append their rows, so three left over
    // would turn into six.
    for (const Ref<UIMissionItemEx>& row : std::exchange(missionItems, {})) {
        // The button is hidden before the row goes back, so that the next user of the pooled row
        // does not find it showing. Not every template has one.
        if (row->selectBtn) row->selectBtn->Hide();
        Despawn(row->Object());
    }
    for (const Ref<Image>& star : stars) star->Object().SetActive(false);
    for (const Ref<SceneObject>& note : {rewardRoot, endlessRewardRoot, endlessAllDoneRoot})
        if (note) note->SetActive(false);
}

void UIMissionPanel::AddMissionItem(int missionid, std::string_view templateName) {
    UIMissionItemEx& row = SpawnFloatUI(templateName, missionRoot->Object()).Need<UIMissionItemEx>();
    row.UpdateView(missionid);
    missionItems.emplace_back(row);
}

void UIMissionPanel::InitStars(std::span<const bool> isdone) {
    // The shorter list sets the limit, so a template without stars draws none and a spare star
    // stays hidden.
    for (std::size_t slot = 0; slot < std::min(stars.size(), isdone.size()); ++slot)
        ShowStar(*stars[slot], isdone[slot]);
}

void UIMissionPanel::HighlightStar(int missionid) {
    for (std::size_t slot = 0; slot < std::min(stars.size(), missionItems.size()); ++slot) {
        if (missionItems[slot]->missionid != missionid) continue;
        ShowStar(*stars[slot], true);
        const Ref<Image>* mask = Entry(starMasks, static_cast<std::ptrdiff_t>(slot), "starMasks of " + Object().name);
        // Without a mask for the slot, the star still lights but does not flash.
        if (mask) MyDebug::HighlightMasks({mask, 1}, 0, 0.3f, 2, "", true);
    }
}

void UIMissionPanel::CheckMissions() {
    const Sequence sequence = NewSequence();
    for (std::size_t slot = 0; slot < missionItems.size(); ++slot) {
        UIMissionItemEx& row = *missionItems[slot];
        if (!MissionManager::Instance().IsMissionDone(row.missionid)) continue;
        const auto turn = static_cast<float>(slot);
        // Slots 0, 1 and 2 start at 0.4, 0.9 and 1.4, divided by endSpeed, with pitches of 1, 1.1
        // and 1.2. An unfinished slot keeps its turn, so slots 0 and 2 alone leave a gap between
        // them.
        row.ShowXp(sequence, (turn * 0.5f + 0.4f) / MyDebug::endSpeed, 1 + turn * 0.1f);
        // The star is recorded while the sequence is being built, so the record does not depend on
        // the animation being played to its end.
        if (MyDebug::IsEndlessLevel()) RecordEndlessStar(row.missionid);
    }

    const Ref<UIEndLevelUpEx> result = UIEndLevelUpEx::Instance();
    const auto completed = static_cast<int>(RuntimeData::Instance().CompletedMissionList().size());
    // With missions completed, the level panel receives the sequence and carries on from here. The
    // timed hide below is for a run that completed none.
    if (completed > 0) return result->LevelPanel()->AddXp(sequence, completed);
    sequence.AppendInterval(2 / MyDebug::endSpeed).AppendCallback([result] { result->Hide(); });
}
