/*
 * Checks how star, daily and endless missions are drawn, counted, completed and carried over
 * between runs, restarts and days. Most tests start an empty run, send coins and crashes, and then
 * read the saved records or the manager's list for the run. Restart stands for leaving and
 * reopening the game, and a clock that the tests move stands for the passing of days. Daily
 * records hold three missions and a last one that counts the others, while endless records hold
 * three slots.
 */
#include "core/configs/LevelConfig.h"
#include "core/rules/Heroes.h"
#include "core/rules/Levels.h"
#include "engine/audio/Mixer.h"
#include "missions/MissionTest.h"
#include "missions/model/MissionRecords.h"
#include "missions/model/MissionText.h"
#include "run/tiles/GroupController.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// Picks one field out of every record in slot order, so that a whole list can be compared at once.
std::vector<int> Each(CachedObject<std::vector<MissionSaveData>>& records, int MissionSaveData::*field) {
    std::vector<int> values;
    for (const MissionSaveData& record : *records) values.push_back(record.*field);
    return values;
}

std::vector<int> Ids(auto& records) {
    return Each(records, &MissionSaveData::id);
}

std::vector<int> Counters(auto& records) {
    return Each(records, &MissionSaveData::param);
}

}  // namespace

TEST_F(MissionTest, ADescriptionNamesOnlyTheTargetsThatThereAre) {
    EXPECT_EQ(MissionText::Desc(101), "Smash 6 crates ##");
    // Mission 102 has two targets, 30 coins and a limit of 3 seconds, and both appear in the text.
    EXPECT_EQ(MissionText::Desc(102), "30 in 3 s");
    EXPECT_EQ(MissionText::Desc(7), "");
}

TEST_F(MissionTest, ProgressStandsEitherSideOfASlashBetweenSmallSpaces) {
    EXPECT_EQ(MissionText::LeftText(3, 10), "3<size=6> </size>/<size=6> </size>10");
}

TEST_F(MissionTest, AStarMissionCompletesOnceUnlessItsTimeHasRunOut) {
    StartEmptyRun();
    const int& completions = Count(MsgType::MissionComplete);
    GetCoins(29);
    EXPECT_FALSE(Missions().IsMissionDone(102));
    GetCoins(1);
    // One coin more than needed: the mission is done already and must not send its message again.
    GetCoins(1);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(Data().CompletedMissionList(), ElementsAre(102));

    StartEmptyRun();
    // Past the limit of 3 seconds, so the 30 coins come too late and the mission is marked as
    // failed.
    Seconds(3.2f);
    GetCoins(30);
    EXPECT_TRUE(Missions().GetMissionData(1)->isFailed);
    EXPECT_THAT(Data().CompletedMissionList(), IsEmpty());
}

TEST_F(MissionTest, AStarThatIsEarnedAlreadyIsNotEarnedAgain) {
    (*Data().levelDict)[1].isdone[1] = true;
    StartEmptyRun();
    GetCoins(30);
    // The star from before is included in the number, although this run did not complete the
    // mission itself.
    EXPECT_EQ(Missions().CompletedMissionNum(), 1);
    EXPECT_FALSE(Missions().IsMissionDone(102));
}

TEST_F(MissionTest, AMissionCanEndItsLevel) {
    StartEmptyRun();
    const_cast<LevelConfig&>(Level().Config()).endOnMissionComplete = true;
    GetCoins(30);
    const auto congratulated = [] { return App().Use<Mixer>().TimesStarted("youdidit"); };
    // The checks close in on each moment from both sides: the sound starts between 0.85 and 0.95 s
    // after the coins, and the run ends between 2.8 and 3 s.
    Seconds(0.85f);
    EXPECT_EQ(congratulated(), 0);
    Seconds(0.1f);
    EXPECT_EQ(congratulated(), 1);
    Seconds(1.85f);
    EXPECT_TRUE(Level().IsClosing() && Flow().IsRunning());
    Seconds(0.2f);
    EXPECT_TRUE(Flow().isGameOver);
}

TEST_F(MissionTest, DailyAndEndlessProgressSurvivesARestartButNotTheNight) {
    StartEmptyRun(endless);
    GetCoins(20);
    CrashRobots(1);
    MsgType::Perfect.Broadcast(Thing("").Add<GroupController>());

    Restart();
    StartEmptyRun(endless);
    GetCoins(5);
    // 20 + 5 coins add up across the restart. The last daily mission stays at 0 because none of
    // the other three is done.
    EXPECT_THAT(Counters(Data().dailyMissionList), ElementsAre(25, 1, 1, 0));
    EXPECT_THAT(Counters(Data().endlessMissionList), ElementsAre(25, 1, 0));
    EXPECT_EQ(Data().endlessToday.Get(), 2);

    // Midnight passes in mid-run. The endless missions last until the run is over.
    const int& updates = Count(MsgType::UpdateDaily);
    clock.Advance(day / 2);
    // The date is looked at on every forty-first frame, so this many are sure to include one look.
    Frames(41);
    EXPECT_EQ(updates, 1);
    GetCoins(25);
    // The daily counter starts again from 0, but the endless one goes on from 25 to 50, which
    // completes 30005.
    EXPECT_THAT(Counters(Data().dailyMissionList), ElementsAre(25, 0, 0, 0));
    EXPECT_THAT(Data().CompletedMissionList(), ElementsAre(30005));

    (*Data().levelDict)[MyDebug::endlessLevelNumber] = {.star = 1, .record = 900, .isdone = {true}};
    // The first endless run of the new day draws new missions and clears the star and the done
    // marks, but the record of 900 stays.
    StartEmptyRun(endless);
    EXPECT_THAT(Counters(Data().endlessMissionList), ElementsAre(0, 0, 0));
    EXPECT_EQ(MyDebug::GetLevelData(MyDebug::endlessLevelNumber), LevelData{.record = 900});
    EXPECT_EQ(Data().endlessToday.Get(), 1);
}

TEST_F(MissionTest, TheLastDailyMissionCompletesWithTheOthers) {
    StartEmptyRun();
    GetCoins(30);
    CrashRobots(3);
    EXPECT_FALSE(Missions().IsMissionDone(21001));
    // Supplies the third daily mission's progress directly; with coins and robots done already,
    // the last mission has to complete in the same call.
    Missions().UpdateMissionData(EMissionConditionType::GetPerfect, false, true, 3, true);
    EXPECT_TRUE(Data().dailyMissionList->back().isdone);
    EXPECT_TRUE(Missions().IsMissionDone(21001));
}

TEST_F(GameTest, TheDailyMissionsGoByThePlayersLevel) {
    // The levels sit on both sides of each border: 5, 9 and 12 each begin a new tier. Level 9
    // gives tier 2 and so the ids 20201, 20202, 20203 and 21201.
    for (const auto& [level, tier] : {std::pair{1, 0}, {4, 0}, {5, 1}, {8, 1}, {9, 2}, {11, 2}, {12, 3}, {31, 3}}) {
        Data().level = level;
        MissionManager::Instance().RefreshDailyMissions();
        const int first = 20001 + tier * 100;
        EXPECT_THAT(Ids(Data().dailyMissionList), ElementsAre(first, first + 1, first + 2, first + 1000)) << level;
    }
}

TEST_F(MissionTest, ATierThatIsShortOfRowsGivesThoseThatItHas) {
    ExpectError("daily mission not found");
    ExpectError("daily all mission not found");
    // Level 5 asks for the second tier, for which the test data has just one row and no closing
    // mission, hence the two errors.
    Data().level = 5;
    StartEmptyRun();
    GetCoins(7);
    EXPECT_THAT(Ids(Data().dailyMissionList), ElementsAre(20101));
    EXPECT_THAT(Counters(Data().dailyMissionList), ElementsAre(7));
}

TEST_F(MissionTest, ARecordWithoutARowIsDrawnAfreshAndTheOthersKeepTheirProgress) {
    StartEmptyRun(endless);
    GetCoins(20);
    CrashRobots(1);
    for (auto* records : {&Data().dailyMissionList, &Data().endlessMissionList}) {
        (*records)->front().id = 666;
        // Changing a record in memory is not enough: it has to be saved for the restart to read
        // the unknown id back.
        records->Save();
    }

    Restart();
    StartEmptyRun(endless);
    CrashRobots(1);
    EXPECT_THAT(Ids(Data().dailyMissionList), ElementsAre(20001, 20002, 20003, 21001));
    // The replaced mission loses its 20 coins, while the robots go from 1 to 2 in the record that
    // was kept.
    EXPECT_THAT(Counters(Data().dailyMissionList), ElementsAre(0, 2, 0, 0));
    EXPECT_THAT(Missions().GetCurrMissionList(), ElementsAre(31001, 30016, 30049));
    EXPECT_THAT(Counters(Data().endlessMissionList), ElementsAre(0, 2, 0));
}

TEST_F(MissionTest, TheEndlessDrawRunsOnAndPassesOverWhatIsLocked) {
    Data().endlessMissionNext = 2;
    Missions().CheckEndlessMissions();
    // The draw starts in mid-list and wraps round, so 30005 follows 30049. Rows that are passed
    // over count as tries too, which is why the total is 5 for three missions.
    EXPECT_THAT(Ids(Data().endlessMissionList), ElementsAre(30049, 30005, 30016));
    EXPECT_EQ(Data().endlessMissionAccu.Get(), 5);
    EXPECT_FALSE(Missions().CheckEndlessMissions());

    MyDebug::UnlockCharacter(2);
    clock.Advance(day);
    EXPECT_TRUE(Missions().CheckEndlessMissions());
    // With the character unlocked, 30027 is no longer passed over and comes first.
    EXPECT_THAT(Ids(Data().endlessMissionList), ElementsAre(30027, 30049, 30005));
}

TEST_F(MissionTest, TheEndlessDrawGivesUpAfterTenTriesAndBackupsFillTheDay) {
    // Every row now needs a character that is still locked, so no try can succeed.
    for (const ResMission* row : Res::Instance().resMissionData->GetList(EMissionCategory::Endless))
        const_cast<ResMission*>(row)->precond = 2;
    Missions().CheckEndlessMissions();
    EXPECT_EQ(Data().endlessMissionAccu.Get(), 10);
    // There are two backups for three slots, so the first one is used twice.
    EXPECT_THAT(Ids(Data().endlessMissionList), ElementsAre(31001, 31002, 31001));
}

TEST_F(MissionTest, BackupsFillEmptySlotsAndReplaceOpenMissionsOnly) {
    Missions().CheckEndlessMissions();
    // Leaves one slot empty, one mission done and one with its star won; just the empty slot may
    // be filled.
    Data().endlessMissionList->resize(2);
    Data().endlessMissionList->front().isdone = true;
    (*Data().levelDict)[MyDebug::endlessLevelNumber].isdone[1] = true;
    StartEmptyRun(endless);
    EXPECT_THAT(Missions().GetCurrMissionList(), ElementsAre(30005, 30016, 31001));

    // Slots -1 and 3 do not exist and are ignored, 0 and 1 are finished and stay, so 2 alone
    // changes, in the saved list and in the run.
    for (int slot = -1; slot <= 3; ++slot) Missions().ReplaceEndlessMission(slot);
    EXPECT_THAT(Ids(Data().endlessMissionList), ElementsAre(30005, 30016, 31002));
    EXPECT_EQ(Missions().GetMissionData(2)->Id(), 31002);
}

TEST_F(MissionTest, AMissingSlotTakesABackupThoughItsStarIsWonSoNoRunListsAnEmptyMission) {
    Missions().CheckEndlessMissions();
    Data().endlessMissionList->resize(1);
    (*Data().levelDict)[MyDebug::endlessLevelNumber].isdone = {true, true, true};
    StartEmptyRun(endless);
    EXPECT_EQ(Missions().GetCurrMissionList().size(), 3u);
    for (const int id : Ids(Data().endlessMissionList)) EXPECT_TRUE(MissionRow(id)) << id;
}

TEST_F(MissionTest, AnEndlessMissionThatWasDoneInARunThatWasQuitCountsInTheNextInSilenceAndKeepsItsSlot) {
    const auto heard = [] { return App().Use<Mixer>().TimesStarted("missiondone"); };
    StartEmptyRun(endless);
    CrashRobots(2);
    ASSERT_EQ(heard(), 1);
    // Starts another run without ending the first, and the mission finished there is listed as
    // completed at once.
    StartEmptyRun(endless);
    EXPECT_THAT(Data().CompletedMissionList(), ElementsAre(30016));
    EXPECT_EQ(heard(), 1) << "it was done before the run began";
    Missions().ReplaceEndlessMission(1);
    EXPECT_EQ(Missions().GetMissionData(1)->Id(), 30016);
}

TEST_F(MissionTest, EachStepOfADailyMissionIsAnnouncedAndOneThatIsDoneIsNotDoneAgainAfterARestart) {
    StartEmptyRun();
    const int& redraws = Count(MsgType::UpdateDaily);
    GetCoins(29);
    EXPECT_EQ(redraws, 1);
    GetCoins(1);
    EXPECT_THAT(Reports(), Contains(HasSubstr(R"("name":"Mission20001","parameters":{"run":0,)")));

    Restart();
    StartEmptyRun();
    GetCoins(5);
    // The five new coins are not added to the finished 30, and the last mission's 1 stands for the
    // one that is done.
    EXPECT_THAT(Counters(Data().dailyMissionList), ElementsAre(30, 0, 0, 1));
}

TEST_F(MissionTest, TheDayIsLookedAtEveryFortyFirstFrame) {
    Missions().CheckDailyMissions();
    const int& updates = Count(MsgType::UpdateDaily);
    clock.Advance(day);
    // Stops on the very frame of a check, so that the next one is exactly 41 frames away: 40 show
    // nothing and one more does.
    RunUntil([&] { return updates == 1; }, 1);
    clock.Advance(day);
    Frames(40);
    EXPECT_EQ(updates, 1);
    Frames();
    EXPECT_EQ(updates, 2);
}
