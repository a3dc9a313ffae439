#pragma once

#include <vector>

#include "survey/Trial.h"

/// Trials with their outcomes.
struct Record {
    Trial trial;
    Outcome outcome;
};

/// What is to be played.
struct Survey {
    /// Plays every level with every hero, pilot and seed. Then the autopilot plays for each star that it has missed.
    std::vector<Record> Run() const;

    std::vector<int> levelIndexes;
    std::vector<std::string> heroes{"pip"};
    std::vector<PilotKind> pilots{PilotKind::Autopilot, PilotKind::Masher, PilotKind::AirMasher,
                                  PilotKind::Flier,     PilotKind::Random, PilotKind::Idle};
    int seeds = 3;
    int starTries = 3;
    int workers = 1;
    int missionID = 0;
    std::string style;
    bool tellsStories = false;

private:
    std::vector<Trial> PlainTrials() const;
    std::vector<Trial> TrialsForMissedStars(const std::vector<Record>& records, int seed) const;
    void PlayAll(const std::vector<Trial>& trials, std::vector<Record>& records) const;
};
