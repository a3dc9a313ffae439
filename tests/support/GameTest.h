#pragma once

#include <deque>

#include "app/Game.h"
#include "core/state/RuntimeData.h"
#include "support/EngineTest.h"
#include "support/TemporaryFolder.h"

/// The game on an empty save, in English, on a clock that moves only with its frames. No scene is loaded yet.
class GameTest : public AppTest {
protected:
    GameTest() { Restart(); }

    /// Quits and starts again on the same save, with whatever `options` holds by now.
    void Restart();
    /// The same, on an empty save.
    void StartAfresh();
    /// Loads a scene by its index, which takes a frame.
    void LoadScene(int index);

    static RuntimeData& Data() { return RuntimeData::Instance(); }
    /// Overrides a tuning value until the next restart.
    static void Tune(const std::string& id, int value);
    /// The JSON lines that analytics has written.
    std::vector<std::string> Reports() const;

    /// Counts a message from now until the next scene load.
    template <class... Args>
    const int& Count(const Message<Args...>& message) {
        int& count = counts.emplace_back();
        TheWorld().Create("Counter").Add<Behaviour>().Listen(message, [&count] { ++count; });
        return count;
    }

private:
    std::deque<int> counts;

protected:
    TemporaryFolder folder;
    VirtualClockSource clock;
    GameOptions options{.application = {.seed = 1}, .dataFolder = folder.Path(), .locale = "en", .clock = &clock};
    std::optional<Game> game;
};
