// Handing the thumbs to a pilot.

#include "engine/content/Type.h"
#include "playtest/autopilot/Autopilot.h"
#include "playtest/script/Vocabulary.h"

namespace {

// In seconds. A condition not met by then counts as never met, and Fly throws.
constexpr float longestFlight = 1800;

/// Splits "KEY=VALUE... until CONDITION".
std::pair<Words, Words> SplitAtUntil(Words words) {
    // Splits at the first until. Both halves are views of the caller's words, not copies.
    const auto until = std::ranges::find(words, "until");
    if (until == words.end()) throw std::runtime_error("until is missing");
    return {Words(words.begin(), until), Words(until + 1, words.end())};
}

// Lets the pilot play until the condition holds. The condition is tested before each tick, so one
// that is true from the start ends the flight without a touch.
void Fly(Script& script, Pilot&& pilot, Words condition) {
    if (script.onePointer) pilot.UseMouse();
    const auto isOver = [&] {
        if (script.Holds(condition)) return true;
        pilot.Tick(script.session.frameTime);
        return false;
    };
    if (!script.session.WaitUntil(isOver, longestFlight))
        throw std::runtime_error("never so: " + script.Explain(condition));
    pilot.LetGo();
}

void RunAutopilot(Script& script, Words arguments) {
    const auto [settings, condition] = SplitAtUntil(arguments);
    Style style;
    for (const std::string& setting : settings) {
        const auto [key, value] = ToPair(setting);
        // Rewrites KEY=VALUE as the text `KEY: VALUE` for the parser, and reads each setting into
        // the same style.
        ReadInto(Node::Parse(key + ": " + value, "style"), style);
    }
    Fly(script, Autopilot(style), condition);
}

void RunRandomPilot(Script& script, Words arguments) {
    // Seeded like the application, so one seed governs both. Words before until are not used.
    Fly(script, RandomPilot(script.session.options.application.seed), SplitAtUntil(arguments).second);
}

// Serves the pilots that are built without settings; only the condition after until matters to
// them.
template <class Kind>
void RunPilot(Script& script, Words arguments) {
    Fly(script, Kind(), SplitAtUntil(arguments).second);
}

// Two words are the least: until and a condition of one word.
const bool added = AddCommands({{"autopilot", 2, RunAutopilot},
                                {"random-taps", 2, RunRandomPilot},
                                {"masher", 2, RunPilot<MasherPilot>},
                                {"air-masher", 2, RunPilot<AirMasherPilot>},
                                {"flier", 2, RunPilot<FlierPilot>}});

}  // namespace
