/*
 * Lists the trials of a survey, has them played in worker processes and pairs each trial with its
 * outcome. The plain grid comes first; each later round is listed from the records so far, so a
 * round must end before the next is drawn up.
 */
#include "survey/Survey.h"

#include <algorithm>

#include "survey/Workers.h"

std::vector<Record> Survey::Run() const {
    std::vector<Record> records;
    PlayAll(PlainTrials(), records);
    // A mission given by ID takes the first slot, so the stars are not chased then.
    if (missionID != 0 || std::ranges::count(pilots, PilotKind::Autopilot) == 0) return records;
    // Records grow between rounds: a star earned at seed 1 is not tried again at seed 2.
    for (int seed = 1; seed <= starTries; ++seed) PlayAll(TrialsForMissedStars(records, seed), records);
    return records;
}

std::vector<Trial> Survey::PlainTrials() const {
    std::vector<Trial> trials;
    for (const int levelIndex : levelIndexes)
        for (const std::string& hero : heroes)
            for (const PilotKind pilot : pilots)
                for (int seed = 1; seed <= seeds; ++seed)
                    trials.push_back({levelIndex, hero, pilot, seed, -1, style, tellsStories, missionID});
    return trials;
}

std::vector<Trial> Survey::TrialsForMissedStars(const std::vector<Record>& records, int seed) const {
    std::vector<Trial> trials;
    for (const int levelIndex : levelIndexes) {
        for (int slot = 0; slot < MyDebug::maxStar; ++slot) {
            const auto earnsIt = [&](const Record& record) {
                return record.trial.levelIndex == levelIndex && record.outcome.isEarned[slot];
            };
            // An earlier record of any pilot or hero settles the star.
            if (levelIndex != MyDebug::endlessLevelIndex && std::ranges::none_of(records, earnsIt))
                trials.push_back({levelIndex, heroes.front(), PilotKind::Autopilot, seed, slot, style, tellsStories});
        }
    }
    return trials;
}

void Survey::PlayAll(const std::vector<Trial>& trials, std::vector<Record>& records) const {
    const std::vector<Outcome> outcomes =
        InWorkers<Outcome>(static_cast<int>(trials.size()), workers, [&](int index) { return Play(trials[index]); });
    // Outcomes come back in the order of the trials, whichever process ended first.
    for (std::size_t i = 0; i < trials.size(); ++i) records.push_back({trials[i], outcomes[i]});
}
