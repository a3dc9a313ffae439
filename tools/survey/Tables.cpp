/*
 * Turns the records of a survey into Markdown tables, one by level and one by chapter. Both filter
 * the records down to a row, then format its cells from the runs of each pilot. The head and the
 * rows are built apart from the same list of pilots, so a column added to one has to be added to
 * the other in the same place.
 */
#include "survey/Tables.h"

#include <algorithm>
#include <map>

#include <fmt/ranges.h>

namespace {

using Records = std::vector<Record>;

// Level indexes start at 0, so 0 to 9 form chapter 0, which is printed as 1.
constexpr int levelsPerChapter = 10;

// Takes its own copy and thins that, so the caller's records stay whole.
Records Where(Records records, auto holds) {
    std::erase_if(records, [&](const Record& record) { return !holds(record); });
    return records;
}

/// Leaves out the runs that were played for a star.
Records FlownBy(const Records& records, PilotKind pilot) {
    // Runs played for a star would skew the rates and means of plain play, so a slot of 0 or more
    // drops a run.
    return Where(records, [=](const Record& each) { return each.trial.pilot == pilot && each.trial.missionSlot < 0; });
}

Records Cleared(const Records& records) {
    return Where(records, [](const Record& record) { return record.outcome.isCleared; });
}

// No runs give a blank cell instead of "0/0".
std::string Clears(const Records& records) {
    return records.empty() ? "" : fmt::format("{}/{}", Cleared(records).size(), records.size());
}

// The figure may be a member pointer such as `&Outcome::coins` or a function such as `Stars`, as
// `std::invoke` takes both. Callers check for empty records first, since the sum is divided by
// their number.
float Mean(const Records& records, auto figure) {
    float sum = 0;
    for (const Record& record : records) sum += static_cast<float>(std::invoke(figure, record.outcome));
    return sum / static_cast<float>(records.size());
}

int Stars(const Outcome& outcome) {
    return static_cast<int>(std::ranges::count(outcome.isEarned, true));
}

/// One pilot's clears, and the means of those; of all its runs when it cleared none.
std::string Summary(const Records& runs) {
    if (runs.empty()) return "";
    const Records cleared = Cleared(runs);
    if (cleared.empty()) return fmt::format("{}, falls at {:.0f} s", Clears(runs), Mean(runs, &Outcome::seconds));
    // Two clears out of three, in 40 and 50 s, begin with "2/3, 45 s"; the fallen run counts in
    // the fraction but not in the means. Energy is a share from 0 to 1, hence the factor of 100.
    return fmt::format("{}, {:.0f} s, {:.0f}%, {:.1f}★, {:.0f}c", Clears(runs), Mean(cleared, &Outcome::seconds),
                       100 * Mean(cleared, &Outcome::energy), Mean(cleared, Stars), Mean(cleared, &Outcome::coins));
}

// Must hold every `PilotKind`, because `NameOf` dereferences what it finds without a check for the
// end.
constexpr std::pair<PilotKind, std::string_view> pilotNames[] = {
    {PilotKind::Autopilot, "autopilot"}, {PilotKind::Masher, "masher"},      {PilotKind::AirMasher, "air masher"},
    {PilotKind::Flier, "flier"},         {PilotKind::Random, "random taps"}, {PilotKind::Idle, "no touches"},
};

std::string_view NameOf(PilotKind pilot) {
    return std::ranges::find(pilotNames, pilot, &std::pair<PilotKind, std::string_view>::first)->second;
}

std::string PilotCells(const Survey& survey, const Records& records) {
    std::vector<std::string> cells;
    for (const PilotKind pilot : survey.pilots) {
        const Records runs = FlownBy(records, pilot);
        cells.push_back(Summary(runs));
        // Fills the "its hits" column of `PrintHead`. The mean covers all plain autopilot runs,
        // fallen ones too.
        if (pilot == PilotKind::Autopilot)
            cells.push_back(runs.empty() ? "" : fmt::format("{:.1f}", Mean(runs, &Outcome::hurts)));
    }
    return fmt::format("{}", fmt::join(cells, " | "));
}

/// Whether the masher, who never leaves the ground, took part and never came to the star's count.
bool NeedsFlight(const Records& records, int slot) {
    const Records grounded = FlownBy(records, PilotKind::Masher);
    // `none_of` is true for an empty list, so without the first test a survey with no masher would
    // mark each star as flown.
    return !grounded.empty() && std::ranges::none_of(grounded, [slot](const Record& record) {
        return record.outcome.counts[slot] >= record.outcome.targets[slot];
    });
}

int FlownStars(const Records& chapterRuns, int chapter) {
    int flown = 0;
    // Chapter 1 covers indexes 10 to 19.
    for (int levelIndex = chapter * levelsPerChapter; levelIndex < (chapter + 1) * levelsPerChapter; ++levelIndex) {
        const Records level =
            Where(chapterRuns, [=](const Record& each) { return each.trial.levelIndex == levelIndex; });
        // Levels that were not surveyed have no records and add nothing; each star that needs
        // flight adds 1.
        for (int slot = 0; slot < MyDebug::maxStar && !level.empty(); ++slot) flown += NeedsFlight(level, slot);
    }
    return flown;
}

std::string MissionCell(const Records& records, int slot) {
    const auto earns = [slot](const Record& record) { return record.outcome.isEarned[slot]; };
    const Records plain = FlownBy(records, PilotKind::Autopilot);
    const std::string_view flown = NeedsFlight(records, slot) ? " ↑" : "";
    // With two plain runs out of three earning the star, the cell reads "2/3", and an arrow
    // follows if it needs flight.
    if (const auto times = std::ranges::count_if(plain, earns))
        return fmt::format("{}/{}{}", times, plain.size(), flown);
    // Reached when no plain autopilot run earned the star but another record of the level did.
    if (std::ranges::any_of(records, earns)) return fmt::format("aimed{}", flown);
    // Shows how near the best run came, as the highest count against its target. `max` needs at
    // least one record.
    const Outcome best =
        std::ranges::max(records, {}, [slot](const Record& record) { return record.outcome.counts[slot]; }).outcome;
    return fmt::format("**NEVER** ({} of {})", best.counts[slot], best.targets[slot]);
}

void PrintHead(const Survey& survey, std::string_view first, const std::vector<std::string>& last) {
    std::vector<std::string> columns{std::string(first)};
    for (const PilotKind pilot : survey.pilots) {
        columns.emplace_back(NameOf(pilot));
        if (pilot == PilotKind::Autopilot) columns.emplace_back("its hits");
    }
    columns.insert(columns.end(), last.begin(), last.end());
    // The rule under the head needs one "---" for each column, so it is sized from the finished
    // list.
    fmt::print("\n| {} |\n|{}|\n", fmt::join(columns, " | "),
               fmt::join(std::vector<std::string_view>(columns.size(), "---"), "|"));
}

}  // namespace

void PrintLevels(const Survey& survey, const Records& records) {
    PrintHead(survey, "level", {"star 1", "star 2", "star 3"});
    for (const int levelIndex : survey.levelIndexes) {
        const Records runs = Where(records, [=](const Record& each) { return each.trial.levelIndex == levelIndex; });
        if (levelIndex == MyDebug::endlessLevelIndex) {
            const int stages =
                std::ranges::max(runs, {}, [](const Record& each) { return each.outcome.stages; }).outcome.stages;
            // The three empty cells stand in for the stars and keep the row as wide as the head.
            fmt::print("| endless, up to {} stages | {} | | | |\n", stages, PilotCells(survey, runs));
        } else {
            fmt::print("| {} | {} | {} | {} | {} |\n", levelIndex + 1, PilotCells(survey, runs), MissionCell(runs, 0),
                       MissionCell(runs, 1), MissionCell(runs, 2));
        }
    }
}

void PrintChapters(const Survey& survey, const Records& records) {
    // The map keeps the chapters in ascending order, whatever order the levels were asked for in.
    std::map<int, Records> chapters;
    for (const Record& record : records)
        if (record.trial.levelIndex != MyDebug::endlessLevelIndex)
            chapters[record.trial.levelIndex / levelsPerChapter].push_back(record);

    // Without a masher `NeedsFlight` is false throughout, so the column is left out of the head
    // here and of each row below.
    const bool hasMasher = std::ranges::count(survey.pilots, PilotKind::Masher) > 0;
    std::vector<std::string> last;
    if (hasMasher) last.emplace_back("stars only flown");
    last.insert(last.end(), survey.heroes.begin(), survey.heroes.end());
    PrintHead(survey, "chapter", last);
    for (const auto& [chapter, runs] : chapters) {
        fmt::print("| {} | {} |", chapter + 1, PilotCells(survey, runs));
        if (hasMasher) fmt::print(" {} |", FlownStars(runs, chapter));
        for (const std::string& hero : survey.heroes) {
            const Records own = Where(runs, [&](const Record& each) { return each.trial.hero == hero; });
            fmt::print(" {} |", Clears(FlownBy(own, PilotKind::Autopilot)));
        }
        fmt::print("\n");
    }
}
