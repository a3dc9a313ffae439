/*
 * Books a finished run and picks the list that takes its completed missions. Save opens one
 * transaction around the coins, the statistics, the best score and the level's counter, then hands
 * back a record for the caller. A tutorial run still earns its coins and counts as a run, but
 * leaves the best score and the level's counter alone.
 */
#include "core/analytics/LogManager.h"
#include "core/rules/Build.h"
#include "core/rules/Economy.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "platform/Platform.h"

namespace {

void Print(const StatData& stat) {
    std::string text;
    const auto line = [&text](std::string_view label, auto value) { text += fmt::format("{:<8}{}\n", label, value); };
    line("score", stat.bestScore);
    line("combo", stat.bestCombo);
    line("run", stat.accuRun);
    line("coin", stat.accuCoin);
    line("powerup", stat.accuPowerup);
    line("tile", stat.accuCrashTile);
    line("bubble", stat.accuCrashBubble);
    line("missile", stat.accuCrashMissile);
    line("robot", stat.accuCrashRobot);
    line("laser", stat.accuCrashLaser);
    line("drop", stat.accuDropTile);
    line("oildrum", stat.accuCrashOilDrum);
    line("cross", stat.accuCrossLaser);
    line("stomp1", stat.accuStompBubble);
    line("stomp2", stat.accuStompRobot);
    Log::Info("{}", text);
}

}  // namespace

std::vector<int>& RuntimeData::CompletedMissionList() {
    if (MyDebug::GetSceneIndex() == MyDebug::NormalSceneIndex && runMissions) return *runMissions;
    // One list serves every such call, so clearing it also empties what an earlier caller still
    // refers to.
    noMissions.clear();
    return noMissions;
}

RunRecord RuntimeData::Save(const RunResult& run) {
    Platform& platform = Platform::Current();
    RunRecord record;
    {
        const SaveTransaction transaction;
        MyDebug::ChangeCoin(run.coins, true);
        platform.analytics.Reward(run.coins, fmt::format("第{}关收集", run.levelNumber));
        record = SaveStat(run);
    }
    // The block above has closed the transaction by now, so the checkpoint comes after its writes.
    platform.Checkpoint();
    return record;
}

RunRecord RuntimeData::SaveStat(const RunResult& run) {
    stat->accuRun += 1;
    stat.Save();

    // Read before SaveBestScore overwrites it: with a best of 500 and a score of 700, the record
    // holds 500 and the level then holds 700.
    RunRecord record{.record = MyDebug::GetLevelData(run.levelNumber).record};
    if (!run.isTutorial) {
        record.isBestScore = SaveBestScore(run.levelNumber, run.score);
        (*levelCounterDict)[run.levelNumber] += 1;
        levelCounterDict.Save();
        LogManager::Log(LogEvent::StagePlay, {run.levelNumber, currCharacterID.Get()});
    }
    Print(*stat);
    return record;
}

bool RuntimeData::SaveBestScore(int levelNumber, int score) {
    // Equalling the best is no new record.
    if (score <= MyDebug::GetLevelData(levelNumber).record) return false;
    (*levelDict)[levelNumber].record = score;
    levelDict.Save();
    return true;
}
