/*
 * Restarts the game on its save folder, and reaches into its scenes, tables and reports.
 */
#include "support/GameTest.h"

#include "core/tables/Res.h"
#include "engine/scene/Scenes.h"

void GameTest::Restart() {
    game.emplace(options);
}

void GameTest::StartAfresh() {
    // The game must end before the folder is emptied, or what it writes on quitting could land in
    // the new save.
    game.reset();
    std::filesystem::remove_all(folder.Path());
    Restart();
}

void GameTest::LoadScene(int index) {
    TheScenes().Load(index);
    Frames();
}

void GameTest::Tune(const std::string& id, int value) {
    Res::Instance().intValueDict[id] = value;
}

std::vector<std::string> GameTest::Reports() const {
    std::vector<std::string> lines;
    std::istringstream text(folder.Read("analytics.jsonl"));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
}
