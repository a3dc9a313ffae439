#include "actors/hero/PlayerController.h"
#include "actors/score/ScoreManager.h"
#include "core/analytics/LogManager.h"
#include "core/configs/LevelConfig.h"
#include "core/rules/Build.h"
#include "core/rules/Economy.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "missions/model/MissionStatManager.h"
#include "platform/Platform.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "screens/end/UIEndRetry.h"
#include "services/social/SocialManager.h"

namespace {

int LevelNumber() {
    return GameManager::Instance().levelIndex + 1;
}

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
    if (MyDebug::GetSceneIndex() == MyDebug::NormalSceneIndex)
        return MissionStatManager::Instance().completedMissionList;
    noMissions.clear();
    return noMissions;
}

void RuntimeData::Save() {
    Platform& platform = Platform::Current();
    {
        const SaveTransaction transaction;
        const int coins = TheHero().Coins();
        MyDebug::ChangeCoin(coins, true);
        platform.analytics.Reward(coins, fmt::format("第{}关收集", LevelNumber()));
        SaveStat();
    }
    platform.Checkpoint();
}

void RuntimeData::SaveStat() {
    stat->accuRun += 1;
    stat.Save();

    const int levelNumber = LevelNumber();
    if (const Ref<UIEndRetry> endScreen = UIEndRetry::Instance())
        endScreen->record = MyDebug::GetLevelData(levelNumber).record;
    if (!LevelManager::Instance().Config().isTutorial) {
        SaveBestScore(levelNumber);
        (*levelCounterDict)[levelNumber] += 1;
        levelCounterDict.Save();
        LogManager::Log(LogEvent::StagePlay, {levelNumber, currCharacterID.Get()});
    }
    Print(*stat);
}

void RuntimeData::SaveBestScore(int levelNumber) {
    const int score = ScoreManager::Instance().Score();
    if (score <= MyDebug::GetLevelData(levelNumber).record) return;
    (*levelDict)[levelNumber].record = score;
    levelDict.Save();
    LevelManager::Instance().isBestScore = true;
    SocialManager::ReportScore(score, SocialManager::Board(levelNumber));
}
