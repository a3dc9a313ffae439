/*
 * Draws a mission row: icon, description, tick, dimming and progress. ShowMission, ShowDone and
 * ShowProgress are the steps that the daily row shares, and they run in that order. On the level
 * result, ShowXp adds the row's animation to a sequence owned by the caller, and part way through
 * it calls back into the mission panel to light the matching star.
 */
#include "screens/missions/UIMissionItemEx.h"

#include "core/text/Text.h"
#include "engine/widgets/WidgetTweens.h"
#include "missions/model/MissionManager.h"
#include "missions/model/MissionRecords.h"
#include "missions/model/MissionText.h"
#include "run/flow/GameManager.h"
#include "screens/end/UIEndLevelUpEx.h"
#include "screens/missions/MissionIcons.h"
#include "screens/missions/UIMissionPanel.h"
#include "screens/run/UIStart.h"
#include "services/ads/AdManager.h"
#include "sound/SoundManager.h"
#include "ui/motion/Pop.h"
#include "ui/toasts/Toasts.h"

AUTHORABLE(UIMissionItemEx);
AUTHORABLE(UIMissionItemAllDone);

namespace {

constexpr float dimmedAlpha = 0.5f;

/// Whether the end screens are showing a star that this run has earned.
bool IsNewlyEarned(int slot) {
    // During a run there may be no result screen, so the reference is tested before use. A slot
    // counts as new when the result's old state has it as not done.
    const Ref<UIEndLevelUpEx> result = UIEndLevelUpEx::Instance();
    return GameManager::Instance().isGameOver && result && !result->OldIsDone().at(slot);
}

bool IsOutsideRun() {
    return !GameManager::Instance().IsGameStarted() && !GameManager::Instance().isGameOver;
}

}  // namespace

void UIMissionItemEx::Describe(Type<UIMissionItemEx>& type) {
    using Row = UIMissionItemEx;
    type.Required("rootTransfrom", &Row::rootTransfrom).Required("canvasGroup", &Row::canvasGroup);
    type.Required("icon", &Row::icon).Required("descText", &Row::descText).Required("countText", &Row::countText);
    type.Required("checkmark", &Row::checkmark).Required("rewardText", &Row::rewardText);
    type.Required("mask", &Row::mask).Required("fullMask", &Row::fullMask).Field("selectBtn", &Row::selectBtn);
    type.Operation("OnSelect", &Row::OnSelect);
}

void UIMissionItemEx::OnCreate() {
    // ShowXp starts the text in white and tints it towards this authored colour, so it has to be
    // read before the first animation.
    rewardColor = rewardText->GetColor();
}

void UIMissionItemEx::UpdateView(int id) {
    const ResMission* row = ShowMission(id);
    if (!row) return;
    rewardText->Object().SetActive(false);

    MissionManager& missions = MissionManager::Instance();
    const int slot = missions.MissionID2Index(id);
    const MissionData* mission = missions.GetMissionData(slot);
    if (!mission) return Log::Error("mission data not found {}", id);

    // A mission finished in the run just ended gets its tick but stays bright; one that was done
    // before is dimmed as well.
    ShowDone(mission->isDone, mission->isDone && !IsNewlyEarned(slot));
    // A Runtime mission has no count to show before a run starts, so its count stays empty.
    const bool hasNothingToCount = row->type == EMissionType::Runtime && IsOutsideRun();
    if (!mission->isDone && !hasNothingToCount) ShowProgress(*row, mission->paramlist.front());
}

const ResMission* UIMissionItemEx::ShowMission(int id) {
    // The id is kept even when the lookup below fails, since the panel finds rows by it.
    missionid = id;
    Object().SetActive(true);
    const ResMission* row = MissionRow(id);
    if (!row) {
        Log::Error("res mission not found {}", id);
        return nullptr;
    }
    icon->SetSprite(MissionIcon(row->conds.front().type));
    descText->SetText(MyDebug::ReplaceAll(MissionText::Desc(id), "\n", ""));
    return row;
}

/// This leaves the count empty.
void UIMissionItemEx::ShowDone(bool isDone, bool isDimmed) {
    countText->SetText("");
    checkmark->Object().SetActive(isDone);
    // ShowXp leaves the tick at scale 0, and a reused row would keep it invisible without this.
    checkmark->Object().SetLocalScale(1);
    mask->Object().SetActive(isDimmed);
    descText->SetColor(Color::white.WithAlpha(isDimmed ? dimmedAlpha : 1));
}

void UIMissionItemEx::ShowProgress(const ResMission& mission, int counter) {
    const int target = mission.conds.front().param;
    // The counter may run past the target: 12 of 10 is shown as 10 of 10.
    countText->SetText(MissionText::LeftText(std::min(counter, target), target));
}

// The tick swells to 1.5 from the given time and is then shrunk to nothing, just as the reward
// text starts to pop up in its place. The sound and the star belong to the start of that pop, so
// the star lights when the text appears.
void UIMissionItemEx::ShowXp(Sequence sequence, float at, float pitch) {
    constexpr float swellTime = 0.25f / MyDebug::endSpeed;
    constexpr float popTime = 0.2f / MyDebug::endSpeed;
    rewardText->Object().SetActive(true);
    rewardText->Object().SetLocalScale(0);
    rewardText->SetColor(Color::white);

    const auto vanish = [this] { checkmark->Object().SetLocalScale(0); };
    const auto lightStar = [this, pitch] {
        SoundManager::Instance().Play("showxp", pitch);
        // This runs when the sequence reaches it, so the result screen must still exist then. The
        // star is found by mission id.
        UIEndLevelUpEx::Instance()->MissionPanel()->HighlightStar(missionid);
    };
    sequence.Insert(at, Scale(checkmark, 1.5f, swellTime).OnComplete(vanish))
        .Insert(at + swellTime, Scale(rewardText, 1, popTime).Ease(NamedCurve("outback")).OnStart(lightStar))
        .Join(Tint(*rewardText, rewardColor, 0.15f).Ease(Ease::InQuad));
}

void UIMissionItemEx::OnSelect() {
    // The row itself is handed to UIStart, and only when WatchAd returns true.
    if (AdManager::Instance().WatchAd(EAdScene::Replace)) return UIStart::Instance()->OnSelect(*this);
    MyDebug::ShowMsg(MyDebug::Text("msg_adunavailable"));
}
