/*
 * Gives the mission tests a game restarted on its own content folder, a way to start a run, and
 * helpers that broadcast the coin and crash messages.
 */
#pragma once

#include "core/events/MsgType.h"
#include "missions/model/MissionManager.h"
#include "support/RunTest.h"

/// A run through an empty field, with the missions of tests/fixtures/missions.
class MissionTest : public RunTest {
protected:
    static constexpr int endless = MyDebug::endlessLevelIndex;
    static constexpr double day = 24 * 60 * 60;

    MissionTest() {
        // Set before Restart(), so that the game that comes up already takes its content from the
        // fixture folder.
        options.application.contentFolders = ContentWith("missions");
        Restart();
    }

    void StartEmptyRun(int levelIndex = 0) { StartRun(levelIndex, {"T0107"}); }

    static MissionManager& Missions() { return MissionManager::Instance(); }
    /// Something for a message to be about.
    static SceneObject& Thing(std::string tag, std::string name = "Thing") {
        SceneObject& thing = TheWorld().Create(std::move(name));
        thing.tag = std::move(tag);
        return thing;
    }
    static void GetCoins(int coins) { MsgType::GetCoin.Broadcast(Thing("Pickup"), coins); }
    // Sends one message per robot; a count of zero or less sends none.
    static void CrashRobots(int count) {
        while (count-- > 0) MsgType::CrashRobot.Broadcast(EDestructReason::Dash);
    }
};
