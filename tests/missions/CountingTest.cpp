/*
 * Checks which mission counters each game message moves. A single mission watches every condition
 * type; After installs a new copy of it, runs some actions and returns the counters that are not
 * 0. The table from Rules is run twice, first normally and then during a power-up, when further
 * counters are expected to rise. The remaining tests look at lifetime statistics, coin values, the
 * burst dash and the rows of the mission table.
 */
#include <set>

#include "core/tables/Res.h"
#include "missions/MissionTest.h"
#include "missions/combo/ComboManager.h"
#include "run/tiles/GroupController.h"

namespace {

using Reason = EDestructReason;
using Action = std::function<void()>;
/// Counters by the number of their condition type.
using Counters = std::map<int, int>;

// One row of the table. A counter that should reach 2 is listed twice in raised, and one that ends
// at 0 is not listed at all.
struct Rule {
    const char* what;
    std::vector<Action> actions;
    std::vector<int> raised;              ///< By one each time that it is listed.
    std::vector<int> duringPowerup = {};  ///< Beside those.
};

// Stores the arguments by value in the action, so a temporary such as the string for a hurt cause
// is still there when the message is sent later.
template <class... Args, class... Values>
Action Send(const Message<Args...>& message, Values... values) {
    return [=] { message.Broadcast(values...); };
}

class CountingTest : public MissionTest {
protected:
    /// Makes the run's only mission one that watches every counter, and can never be done.
    CountingTest() {
        StartEmptyRun();
        // Adds a condition for every number below the limit, whether or not it has a named type,
        // so that type t is always at index t - 1: counter 91 is at index 90.
        for (int type = 1; type < enumLimit<EMissionConditionType>; ++type)
            everything.conds.push_back({EMissionConditionType{type}, EMissionConditionComp::Less, 1000});
        // This condition is what keeps the mission from completing, since nothing here raises its
        // counter. It adds one slot at the end of the list.
        everything.conds.push_back({EMissionConditionType::Pass, EMissionConditionComp::GreaterEqual, 1});
    }

    // Each call begins with all counters at 0, so rules cannot affect one another through them.
    // The mission's row is the fixture's own member, which therefore has to outlive the list that
    // points to it.
    Counters After(const std::vector<Action>& actions) {
        MissionData watcher;
        watcher.res = &everything;
        watcher.paramlist.resize(everything.conds.size());
        // Replaces all missions of the run. The list holds a copy of the watcher, which is why the
        // counters are read back from the list and not from the local variable.
        Missions().missionDataList = {watcher};
        for (const Action& action : actions) action();

        Counters counters;
        // Counters at 0 are left out, so a streak that was broken simply does not appear in the
        // result.
        for (int type = 1; type <= std::ssize(watcher.paramlist); ++type)
            if (const int count = Missions().missionDataList[0].paramlist[type - 1]) counters[type] = count;
        return counters;
    }

    // The name matters as well as the tag: a bubble named CoinTile3 or PowerupTile raises counters
    // that a plain one does not.
    static Action Break(const char* tag, Reason reason, const char* name = "BumpTile") {
        return [=] { MsgType::DestructTile.Broadcast(Thing(tag, name), reason); };
    }
    // Pits and lasers share the same message, and the tag tells them apart.
    static Action Cross(const char* tag) {
        return [=] { MsgType::CrossPit.Broadcast(Thing(tag), Reason::Dash); };
    }
    static std::vector<Rule> Rules();

    ResMission everything;
};

std::vector<Rule> CountingTest::Rules() {
    using enum EDestructReason;
    using namespace MsgType;
    const Action perfect = [] { Perfect.Broadcast(Thing("").Add<GroupController>()); };
    // Shared by several rules. The last flag of a dodge tells whether it succeeded: true raises 81
    // and 82, and a false one afterwards clears 82 again.
    const Action missile = Send(CrashMissile, false, Dash), dodge = Send(DodgeMissile, false, true);
    // The cause decides whether a laser streak survives: after a hit by Robot counter 342 is still
    // there, after LaserMove it is gone.
    const auto hurtBy = [](std::string cause) { return Send(PlayerHurt, 1, cause); };
    // Most counters add up, but some take the latest value: a combo of 5 and then 2 leaves 161 at
    // 2, neither 7 nor 5. Counters for a single power-up, such as 111, go back to 0 when it ends,
    // while 91 stays. The order of actions within a rule therefore matters.
    return {
        {"crate, dash", {Break("Platform", Dash), Break("Platform", Dashup)}, {1, 1}},
        {"crate, power-up", {Break("Platform", Powerup)}, {1, 91, 111}},
        {"crate, missile", {Break("Platform", CurveBulletExplode)}, {1, 51}, {91, 111}},
        {"crate, blast", {Break("Platform", TNTExplode)}, {1, 71}, {91, 111}},
        {"crate, robot", {Break("Platform", BumpedEnemy)}, {1, 141}, {91, 111}},
        {"crate, drop", {Break("Platform", Drop)}, {7}},
        {"crate, burst", {Break("Platform", Burst)}, {1, 304}},
        {"crate, fireball", {Break("Platform", SkillFireball)}, {1}, {91, 111}},
        {"crate, other causes", {Break("Platform", Bullet), Break("Platform", BoomWave), Break("Other", Dash)}, {}},

        {"coin bubble, dash", {Break("CoinTile", Dash, "CoinTile3")}, {10, 2}},
        {"coin bubble, stomp", {Break("CoinTile", Stomp, "CoinTile3")}, {10, 2, 12}},
        {"bubble, stomp", {Break("CoinTile", Stomp)}, {2, 12}},
        {"power-up bubble, stomp", {Break("CoinTile", Stomp, "PowerupTile")}, {2, 12, 13}},
        {"power-up bubble, burst", {Break("CoinTile", Burst, "PowerupTile")}, {303, 2, 302}},
        {"bubble, power-up", {Break("CoinTile", Powerup)}, {2, 92, 112}},
        {"bubble, missile", {Break("CoinTile", BumpedBullet)}, {2, 52}, {92, 112}},
        {"bubble, blast", {Break("CoinTile", TNTExplode)}, {2, 72}, {92, 112}},
        {"bubble, robot", {Break("CoinTile", BumpedEnemy)}, {2, 142}, {92, 112}},
        {"bubble, any cause", {Break("CoinTile", None)}, {2}},

        {"drum, dash or burst", {Break("HitAway", Dash), Break("HitAway", Burst), Break("HitAway", None)}, {5, 5}},
        {"drum, power-up", {Break("HitAway", Powerup)}, {5, 95, 115}},
        {"drum, missile", {Break("HitAway", BulletExplode)}, {54}, {95, 115}},
        {"drum, blast", {Break("HitAway", TNTExplode)}, {43}, {95, 115}},
        {"drum, robot", {Break("HitAway", BumpedEnemy)}, {143}, {95, 115}},

        {"missile, dash", {missile, Send(CrashMissile, true, Invicible)}, {3, 343}},
        {"missile, power-up", {Send(CrashMissile, false, Powerup)}, {3, 93, 113, 343, 344}},
        {"missile, blast", {Send(CrashMissile, false, TNTExplode)}, {3, 74}, {93, 113, 343, 344}},
        {"missile, stomp", {Send(CrashMissile, false, Stomp)}, {3, 14, 343}},
        {"missile, burst", {Send(CrashMissile, false, Burst)}, {3, 306, 343}},
        {"missile, chain", {Send(ChainCrashMissile, false)}, {3, 41, 343}, {93, 113, 344}},
        {"a dodge ends the streak", {Send(CrashMissile, false, Powerup), dodge}, {3, 93, 113, 81, 82}},
        {"a hit ends the dodges", {dodge, Send(DodgeMissile, false, false)}, {81}},

        {"laser, crossed", {Cross("Laser"), Cross("Pit"), hurtBy("Robot")}, {6, 342, 1002}},
        {"a laser's hit ends the streak", {Cross("Laser"), hurtBy("LaserMove")}, {6, 1002}},
        {"laser, missile", {Send(CrashLaser, Bullet), Send(CrashLaser, CurveBulletExplode)}, {11, 53, 11, 53}},
        {"laser, blast", {Send(CrashLaser, TNTExplode)}, {11, 73}},
        {"laser, burst", {Send(CrashLaser, Burst)}, {11, 6, 342, 305}},

        {"robot, hero", {Send(CrashRobot, Dashup), Send(CrashRobot, Powerup), Send(CrashRobot, Stomp)}, {8, 8, 8}},
        {"robot, missile", {Send(CrashRobot, BumpedBullet), Send(CrashRobot, Bullet)}, {8, 55}},
        {"robot, blast", {Send(CrashRobot, TNTExplode)}, {8, 75}},
        {"robot, burst", {Send(CrashRobot, Burst)}, {8, 307}},
        {"landings", {Send(LandOnBubble), Send(LandOnRobot)}, {131, 132}},

        {"the end of a power-up",
         {Break("Platform", Powerup), Break("CoinTile", Powerup), Break("HitAway", Powerup),
          Send(CrashMissile, false, Powerup), Send(PowerupLateEnd)},
         {1, 91, 2, 92, 5, 95, 3, 93, 343}},
        {"coins", {[] { GetCoins(2); }}, {181, 181}, {96, 96}},
        {"perfect", {perfect}, {321, 341}, {97}},
        {"a failed group ends the streak", {perfect, Send(PerfectFailed)}, {321}, {97}},
        {"the latest value",
         {Send(AddCombo, 5, 1), Send(AddCombo, 2, 1), Send(Score, 9), Send(Score, 1), Send(BurstDash, 2),
          Send(MissionTimer, EMissionConditionType::Keep40Combo, 1)},
         {161, 161, 322, 345, 345, 372}},
        {"the end of a combo", {Send(AddCombo, 5, 1), Send(ResetCombo)}, {}},
        {"the rest",
         {Send(TimerTick, 7), Send(FinishTutorial), Send(EnterPowerup), Send(SkillStop), Send(DashStart),
          Send(UpgradeCostume), Send(UpgradeAbility), Send(OpenChest)},
         {1000, 191, 201, 311, 501, 502, 504}},
    };
}

}  // namespace

TEST_F(CountingTest, EachMessageMovesItsCountersAndNoOthers) {
    // The combo would send messages of its own, and so would the daily missions.
    ComboManager::Instance().RunEnd();
    // A masked mission does not complete, so the daily ones add no messages to what the rules
    // send.
    for (MissionData& daily : Missions().DailyMissionDataList()) daily.isMasked = true;

    // The normal pass has to come first, because the hero enters the power-up once and stays in it
    // for the rest of the test.
    for (const bool isPowerup : {false, true}) {
        if (isPowerup) TheHero().GetPowerup();
        for (const Rule& rule : Rules()) {
            // Adding one for each listing turns the lists into counts: 161 listed twice becomes
            // 161 with the value 2.
            Counters expected;
            for (const int type : rule.raised) ++expected[type];
            for (const int type : isPowerup ? rule.duringPowerup : std::vector<int>()) ++expected[type];
            EXPECT_EQ(After(rule.actions), expected) << rule.what << (isPowerup ? ", during a power-up" : "");
        }
    }
}

TEST_F(CountingTest, LifetimeStatisticsCountEveryCauseButOnlyDuringARun) {
    // The laser broadcast with Dash as its reason causes this message, and the crash still enters
    // the statistics.
    ExpectError("invalid crash laser reason");
    const std::vector<Action> actions{Break("Platform", Reason::Drop),
                                      Break("Platform", Reason::Dash),
                                      Break("CoinTile", Reason::None),
                                      Break("HitAway", Reason::None),
                                      Send(MsgType::CrashLaser, Reason::Dash),
                                      Cross("Laser"),
                                      Cross("Pit"),
                                      Send(MsgType::CrashMissile, false, Reason::None),
                                      Send(MsgType::ChainCrashMissile, false),
                                      Send(MsgType::CrashRobot, Reason::None),
                                      Send(MsgType::PowerupLateEnd),
                                      Send(MsgType::LandOnBubble),
                                      Send(MsgType::LandOnRobot),
                                      [] { GetCoins(10); }};
    // One pickup worth ten raises this counter by one, not by ten.
    EXPECT_EQ(After(actions)[331], 1);
    // The same actions are sent again after the run has stopped. They must move no counter, and
    // the statistics below must still show the sums of the first round alone.
    Flow().GameStop(true);
    EXPECT_THAT(After(actions), testing::IsEmpty());
    // Causes of None count here too, and the chained missile adds to the ordinary one to make 2.
    // Crossing the pit adds nothing, so accuCrossLaser is 1.
    EXPECT_EQ(*Data().stat, (StatData{.accuCoin = 10,
                                      .accuPowerup = 1,
                                      .accuCrashTile = 2,
                                      .accuCrashBubble = 1,
                                      .accuCrashMissile = 2,
                                      .accuCrashRobot = 1,
                                      .accuCrashLaser = 1,
                                      .accuDropTile = 1,
                                      .accuCrashOilDrum = 1,
                                      .accuCrossLaser = 1,
                                      .accuStompBubble = 1,
                                      .accuStompRobot = 1}));
}

TEST_F(CountingTest, OnlyAPickupWorthTenIsAPurpleCoin) {
    // Four pickups go in and one counts: the value must be exactly ten, so neither 11 nor 20 will
    // do.
    EXPECT_EQ(After({[] { GetCoins(9); }, [] { GetCoins(10); }, [] { GetCoins(11); }, [] { GetCoins(20); }})[331], 1);
}

TEST_F(CountingTest, ABurstCountsAsItsDashStarts) {
    // Calls the hero's own dash instead of sending a message, so the counter depends on what the
    // hero broadcasts when a burst begins.
    EXPECT_EQ(After({[] { TheHero().Dash(true); }})[301], 1);
}

using ContentMissions = GameTest;

// Goes through every row of the loaded mission table, so a row that asks for an unsuitable
// condition fails here with its id.
TEST_F(ContentMissions, AskOnlyForWhatIsCounted) {
    using enum EMissionConditionType;
    const std::set neverCounted{CrashRobotRow, Skill1Coin, Skill2Tile,     Skill2Laser,   Skill2Missile,
                                KeepLife,      Pass,       FinishTutorial, UpgradeCostume};
    // These counters can fall back to 0 or take a lower value, which does not suit progress that
    // is saved up. They are barred for rows of type Save only; other rows may use them.
    const std::set streaks{DodgeMissileRow,
                           RowPerfect,
                           RowLaser,
                           RowMissile,
                           RowPowerupMissile,
                           RowBurst,
                           GetCombo,
                           OnePowerupCrashTile,
                           OnePowerupCrashBubble,
                           OnePowerupCrashMissile,
                           OnePowerupCrashOilDrum};
    for (const ResMission& row : Res::Instance().resMissionData->datalist) {
        for (const ResMissionCondition& cond : row.conds) {
            EXPECT_FALSE(neverCounted.contains(cond.type)) << row.id;
            EXPECT_FALSE(row.type == EMissionType::Save && streaks.contains(cond.type)) << row.id;
        }
    }
}
