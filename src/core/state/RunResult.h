#pragma once

/// What a finished run hands the save. The run fills it at its end, so that the save's rules read nothing of the run.
struct RunResult {
    int levelNumber = 0;  ///< The level's index + 1; that of the endless level for an endless run.
    int coins = 0;        ///< Collected by the hero.
    int score = 0;
    bool isTutorial = false;  ///< The level is configured as the tutorial, which is not counted.
};

/// What the save tells the end of the run.
struct RunRecord {
    int record = 0;            ///< The level's best score before this run.
    bool isBestScore = false;  ///< The run beat it, and is the level's best now.
};
