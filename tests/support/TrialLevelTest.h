#pragma once

#include "core/tables/Res.h"
#include "support/RunTest.h"

/// A run of a level of the test's own, whose chunks have the prefixes t, u (power-up) and v (skill).
class TrialLevelTest : public RunTest {
protected:
    /// Starts a level with these fields of a `LevelConfig`. The hero takes no damage and never tires.
    void StartLevel(std::string_view fields, int levelIndex = 0);
    /// The names of the chunks laid so far.
    static std::vector<std::string> Laid();
    void RunUntilLaid(std::size_t count);
};
