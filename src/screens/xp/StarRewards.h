#pragma once

/// What a run's stars earned beside experience; 0 for nothing.
struct StarRewards {
    /// Grants what is due, once the run's stars are saved.
    static StarRewards Pay();

    bool IsEmpty() const { return starsReward == 0 && endlessReward == 0; }
    /// Queues the cards, to follow a level-up.
    void Queue() const;
    /// Shows the cards now. There must be one.
    void Show() const;

    int starsReward = 0;    ///< The coins for a level's third star.
    int endlessReward = 0;  ///< The costume for endless stars.
};
