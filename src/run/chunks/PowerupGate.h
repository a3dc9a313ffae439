#pragma once

/// Lets one in every three chunks with a power-up into the level.
class PowerupGate {
public:
    /// Counts a candidate, and tells whether it passes.
    bool Admit();
    /// Counts a chunk that the curve named. It takes its group's one pass.
    void Force() { powerupSpawnNum = ++powerupCheckNum; }

private:
    static constexpr int powerupOdd = 3;

    int powerupCheckNum = 0;  ///< The candidates so far.
    int powerupSpawnNum = 0;  ///< The one that passes in the current group.
};
