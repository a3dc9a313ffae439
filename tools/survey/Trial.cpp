/*
 * Plays one trial from launch to its end and measures it. The session enters the level, the player
 * is given the progress that fits it, and a pilot is hired once the run has started. From then on
 * the referee reads the game's state before each move of the pilot, and decides whether another
 * frame follows.
 */
#include "survey/Trial.h"

#include <fmt/ranges.h>

#include "actors/energy/EnergyController.h"
#include "actors/hero/PlayerController.h"
#include "actors/score/ScoreManager.h"
#include "core/rules/Economy.h"
#include "core/rules/Heroes.h"
#include "core/rules/Levels.h"
#include "core/state/RuntimeData.h"
#include "engine/content/Type.h"
#include "missions/model/MissionManager.h"
#include "run/level/LevelManager.h"
#include "screens/run/UIStart.h"
#include "support/EnterRun.h"
#include "survey/MissionStyle.h"

namespace {

// In seconds. It ends runs that neither fall nor clear, such as an endless one that keeps going.
constexpr float longestRun = 600;
constexpr int xpPerLevel = 2;
constexpr int levelsPerUpgrade = 10;
constexpr int levelsBeforeEndless = 20;

/// A middling player: two stars a level, and one upgrade of Life a chapter.
void BringUpPlayer(const Trial& trial) {
    // The endless level's index says nothing about progress, so a fixed number stands in. Index 25
    // means 25 levels played: 50 XP and Life at 25 / 10 = 2.
    const int played = MyDebug::IsEndlessLevel() ? levelsBeforeEndless : std::max(trial.levelIndex, 0);
    const int hero = MyDebug::GetCharacterByConfigName(trial.hero);
    // Checked before the number serves as a key below.
    if (hero < 0) throw std::invalid_argument("no hero " + trial.hero);

    RuntimeData& data = RuntimeData::Instance();
    data.tutFinished = 1;
    MyDebug::AddXp(xpPerLevel * played);
    MyDebug::UnlockCharacter(hero);
    data.currCharacterID = hero;
    data.characterDict->at(hero).attrLevelDict[static_cast<int>(EHeroAttr::Life)] = played / levelsPerUpgrade;
}

std::unique_ptr<Pilot> Hire(const Trial& trial) {
    // `Play` takes a null pilot as one who never touches the screen.
    if (trial.pilot == PilotKind::Idle) return nullptr;
    if (trial.pilot == PilotKind::Random) return std::make_unique<RandomPilot>(trial.seed);
    if (trial.pilot == PilotKind::Masher) return std::make_unique<MasherPilot>();
    if (trial.pilot == PilotKind::AirMasher) return std::make_unique<AirMasherPilot>();
    if (trial.pilot == PilotKind::Flier) return std::make_unique<FlierPilot>();
    // A mission given by ID sits in slot 0, where `Play` has put it. Without mission data the
    // style starts from its defaults.
    const MissionData* mission =
        MissionManager::Instance().GetMissionData(trial.missionID != 0 ? 0 : trial.missionSlot);
    Style style = mission && mission->res ? StyleFor(*mission->res) : Style();
    // Read last, so the trial's own fields override those derived from the mission. The braces
    // make "coins: 5" into one object.
    ReadInto(Node::Parse("{" + trial.style + "}", "style"), style);
    return std::make_unique<Autopilot>(style, trial.seed);
}

/// Keeps the books of a run, frame by frame.
class Referee {
public:
    // Time is counted from here, which leaves out the launch and the start screen.
    explicit Referee(const Session& session) : session(session), start(session.Elapsed()) {}

    /// Whether the run goes on.
    bool Watch() {
        const EnergyController& energy = EnergyController::Instance();
        outcome.seconds = static_cast<float>(session.Elapsed() - start);
        // Energy below zero counts as an empty bar; 30 of 120 gives 0.25.
        outcome.energy = std::max(energy.Curr(), 0.0f) / energy.total;
        outcome.coins = TheHero().Coins();
        outcome.stages = session.TimesSent("StageClear");
        outcome.isCleared = outcome.stages > 0;
        // Missions need `isCleared`, and the story needs the energy, so both come after those are
        // set.
        WatchMissions();
        Narrate();
        // A normal level ends at its first stage clear, an endless one only with the hero's death
        // or the time limit in `Play`.
        return !TheHero().IsDead() && (!outcome.isCleared || MyDebug::IsEndlessLevel());
    }

    Outcome outcome;
    std::string story;

private:
    void WatchMissions() {
        for (int slot = 0; slot < MyDebug::maxStar; ++slot) {
            const MissionData* mission = MissionManager::Instance().GetMissionData(slot);
            if (!mission || !mission->res) continue;
            // A finished mission earns its star only once the level is cleared.
            outcome.isEarned[slot] = mission->isDone && outcome.isCleared;
            // Keeps the peak, since a counter may fall again during the run.
            outcome.counts[slot] = std::max(outcome.counts[slot], mission->paramlist.front());
            outcome.targets[slot] = mission->res->conds.front().param;
        }
    }

    void Narrate() {
        const float x = TheHero().Position().x;
        const std::vector<LevelChunk>& laid = LevelManager::Instance().levelChunkList;
        // A loop, not a single test, so that no chunk is lost when several are passed in one
        // frame.
        for (; entered < laid.size() && laid[entered].start + laid[entered].interval <= x; ++entered)
            story += fmt::format(" {}:{:.0f}%", laid[entered].chunk->name, 100 * outcome.energy);
        // Catches up with the events sent, one entry for each, and so keeps `outcome.hurts` too.
        for (; outcome.hurts < session.TimesSent("PlayerHurt"); ++outcome.hurts) {
            // Columns count from where the latest chunk begins: with start 100 and interval 8, a
            // hit at x 131 reads "HIT@23".
            const float origin = entered > 0 ? laid[entered - 1].start + laid[entered - 1].interval : 0;
            story += fmt::format(" HIT@{:.0f}", x - origin);
        }
    }

    const Session& session;
    double start;
    std::size_t entered = 0;
};

void Tell(const Trial& trial, const Referee& referee) {
    const Outcome& outcome = referee.outcome;
    const std::string aim = trial.missionSlot < 0 ? "" : fmt::format(" for star {}", trial.missionSlot + 1);
    fmt::print("level {} {} {}{} seed {}: {} at {:.0f} s, score {}, missions {} of {};{}\n", trial.levelIndex + 1,
               trial.hero, EnumName(trial.pilot), aim, trial.seed, outcome.isCleared ? "cleared" : "FELL",
               outcome.seconds, ScoreManager::Instance().Score(), outcome.counts, outcome.targets, referee.story);
}

}  // namespace

// The handler around the whole body adds level, pilot and seed to an error, so that one broken run
// among many can be found.
Outcome Play(const Trial& trial) try {
    Session session;
    session.shotFolder.clear();
    session.options.application.seed = trial.seed;
    session.customStart = [&trial] {
        EnterRun(trial.levelIndex);
        BringUpPlayer(trial);
    };
    session.Launch();
    session.Frame();
    // Has to precede `Hire`, which derives the style from this mission.
    if (trial.missionID != 0) MissionManager::Instance().missionDataList.at(0).Reset(trial.missionID);
    UIStart::Instance()->OnTap();
    session.Frame();

    const std::unique_ptr<Pilot> pilot = Hire(trial);
    Referee referee(session);
    // `Watch` runs ahead of the time check and the pilot, so the outcome includes the last frame
    // played.
    for (; referee.Watch() && referee.outcome.seconds < longestRun; session.Frame())
        if (pilot) pilot->Tick(session.frameTime);
    if (trial.tellsStory) Tell(trial, referee);
    return referee.outcome;
} catch (const std::exception& error) {
    throw std::runtime_error(
        fmt::format("level {} {} seed {}: {}", trial.levelIndex + 1, EnumName(trial.pilot), trial.seed, error.what()));
}
