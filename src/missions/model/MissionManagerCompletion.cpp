/*
 * Handles the moment a mission is done, once CheckMissionDone has set its flag. A run mission
 * joins the completed list, is announced if the game has started, and may close the level; a daily
 * one is marked in its record, broadcast and logged. Closing stops the level and schedules the
 * congratulation and then the end of the run.
 */
#include "actors/energy/EnergyController.h"
#include "core/analytics/LogManager.h"
#include "core/events/MsgType.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "core/text/Text.h"
#include "missions/model/MissionAnswers.h"
#include "missions/model/MissionManager.h"
#include "missions/model/MissionRecords.h"
#include "run/camera/HiResScreenShots.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "sound/SoundManager.h"
#include "ui/panels/UIManager.h"
#include "ui/text/SlideText.h"

namespace {

constexpr float congratulationTime = 0.9f;
constexpr float levelEndTime = 2.9f;
constexpr float endScreensDelay = 0.5f;

void SaveAsDone(CachedObject<std::vector<MissionSaveData>>& records, int index) {
    records->at(index).isdone = true;
    records.Save();
}

void Congratulate() {
    SlideText::Show(MyDebug::Text("youdidit"), UIManager::Instance().Object());
    SoundManager::Instance().Play("youdidit");
}

void EndRun() {
    HiResScreenShots::Instance().TakeHiResShot();
    GameManager::Instance().KillPlayer(endScreensDelay, false);
}

void EndLevel(LevelManager& level) {
    level.TileEvent(ETileEvent::Checkpoint);
    level.SetEnabled(false);
    EnergyController::Instance().SetDecreaseMod(0);
    MissionAnswers::Get().hidePlayPanel();
    level.NewSequence().InsertCallback(congratulationTime, Congratulate).InsertCallback(levelEndTime, EndRun);
}

}  // namespace

void MissionManager::OnMissionComplete(int missionid, int index) {
    RuntimeData& data = RuntimeData::Instance();
    // Entered before the broadcast, so that a listener asking IsMissionDone already gets true.
    data.CompletedMissionList().push_back(missionid);
    if (GameManager::Instance().IsGameStarted()) {
        MsgType::MissionComplete.Broadcast(missionid);
        if (Res::Instance().buildConfig.playMissionSound) SoundManager::Instance().Play("missiondone");
    }
    // Just the endless level's Save missions are marked in a record here; `index` is both slot and
    // record position.
    if (MyDebug::IsEndlessLevel() && MissionRow(missionid)->type == EMissionType::Save)
        SaveAsDone(data.endlessMissionList, index);

    LevelManager* level = LevelManager::Existing();
    if (level && level->Config().endOnMissionComplete && level->BeginClosing()) EndLevel(*level);
}

void MissionManager::OnDailyMissionComplete(int missionid, int index) {
    // The record is marked before CompleteDaily goes out, because that message can raise the
    // counters of other missions and complete them in turn.
    SaveAsDone(RuntimeData::Instance().dailyMissionList, index);
    MsgType::CompleteDaily.Broadcast();
    LogManager::Log(LogEvent::MissionComplete, {missionid, 0});
}
