/*
 * Reads levels and settings from the command line into a survey, runs it and prints both tables.
 * Bad arguments throw the usage text as an exception, which `main` prints to stderr like any other
 * error before it returns failure.
 */
#include <thread>

#include "engine/base/Strings.h"
#include "playtest/session/LevelNumbers.h"
#include "survey/Tables.h"

namespace {

constexpr const char* usage = R"(survey LEVEL... [KEY=VALUE...]
Plays levels (7, 11-20, all, endless) and prints how it went, as Markdown.
  seeds=3            runs for each level, hero and pilot
  heroes=pip         any of pip,clover,thistle,bruno
  pilots=auto,masher,airmasher,flier,random,idle
  tries=3            further runs for each star that the autopilot missed, played for that star
  style="coins: 5"   fields of the autopilot's Style
  mission=30007      a mission, such as a daily or endless one, to play for in place of the first
  story=1            a line for each run: its chunks, the energy at each, and the column of each hit
  workers=N          processes at once; one for each core unless given)";

PilotKind ToPilot(std::string_view name) {
    if (name == "auto") return PilotKind::Autopilot;
    if (name == "masher") return PilotKind::Masher;
    if (name == "airmasher") return PilotKind::AirMasher;
    if (name == "flier") return PilotKind::Flier;
    if (name == "random") return PilotKind::Random;
    if (name == "idle") return PilotKind::Idle;
    throw std::invalid_argument(usage);
}

int ToCount(std::string_view text, int least) {
    // Text that is no number becomes -1, which lies below each minimum used here and so ends in
    // the usage text.
    const int count = ParseNumber<int>(text).value_or(-1);
    return count >= least ? count : throw std::invalid_argument(usage);
}

void Set(Survey& survey, std::string_view key, std::string_view value) {
    const std::vector<std::string_view> list = Split(value, ',');
    if (key == "seeds") {
        survey.seeds = ToCount(value, 1);
    } else if (key == "tries") {
        survey.starTries = ToCount(value, 0);
    } else if (key == "workers") {
        survey.workers = ToCount(value, 1);
    } else if (key == "mission") {
        // At least 1, because 0 means that no mission was given.
        survey.missionID = ToCount(value, 1);
    } else if (key == "story") {
        survey.tellsStories = ToCount(value, 0) > 0;
    } else if (key == "style") {
        survey.style = value;
    } else if (key == "heroes") {
        survey.heroes.assign(list.begin(), list.end());
    } else if (key == "pilots") {
        // Drops the default pilots, since the transform only appends.
        survey.pilots.clear();
        std::ranges::transform(list, std::back_inserter(survey.pilots), ToPilot);
    } else {
        throw std::invalid_argument(usage);
    }
}

}  // namespace

int main(int count, char** arguments) try {
    Survey survey;
    // `hardware_concurrency` may return 0 when the number is unknown, and at least one worker is
    // needed.
    survey.workers = std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
    for (const std::string_view argument : std::span(arguments + 1, count - 1)) {
        // There are no dashed options, so "--help" ends up at the usage text as well.
        if (argument.starts_with('-')) throw std::invalid_argument(usage);
        // Splits at the first "=", so a value may hold further ones. "seeds=5" sets a key; "11-20"
        // has no sign and is read as levels.
        if (const std::size_t sign = argument.find('='); sign != argument.npos) {
            Set(survey, argument.substr(0, sign), argument.substr(sign + 1));
        } else {
            // Appends, so "7 11-20" surveys both.
            std::ranges::copy(LevelIndexes(argument), std::back_inserter(survey.levelIndexes));
        }
    }
    if (survey.levelIndexes.empty()) throw std::invalid_argument(usage);

    // The games run in child processes; this one only gathers their records and prints.
    const std::vector<Record> records = survey.Run();
    fmt::print("Each cell: runs cleared, then their mean time, energy left, stars and coins.\n");
    PrintLevels(survey, records);
    PrintChapters(survey, records);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return EXIT_FAILURE;
}
