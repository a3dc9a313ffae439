#pragma once

#include "actors/hero/PlayerController.h"
#include "run/flow/GameManager.h"
#include "run/level/LevelManager.h"
#include "support/GameTest.h"

/// The real run scene, for a player who has finished the tutorial. Nobody touches the screen.
class RunTest : public GameTest {
protected:
    /// Loads a level by its index, and starts it. Chunks that are named are laid once each, in place of its own.
    void StartRun(int levelIndex = 0, const std::vector<std::string>& chunks = {});
    void RunChunks(const std::vector<std::string>& chunks) { StartRun(0, chunks); }
    /// Adds chunks, written as in content/chunks.
    static void DefineChunks(std::string_view yaml);
    /// Runs a level that is only one chunk: its fields, such as "map: ..o..", without a name.
    void RunChunk(std::string_view fields);

    /// Runs frames until it holds, and fails the test when it has not after that many seconds.
    void RunUntil(const std::function<bool()>& holds, float seconds = 30);

    static GameManager& Flow() { return GameManager::Instance(); }
    static LevelManager& Level() { return LevelManager::Instance(); }
    static float HeroX() { return TheHero().Position().x; }
};
