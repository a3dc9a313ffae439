/*
 * Plays the game through touches or a mouse, with pilots that range from a random one to one that
 * searches ahead. Pilot::Tick moves the thumbs on, lifts them while no run is live, and otherwise
 * calls TakeTurn once a turn. A pilot picks an act there and Thumbs::Do makes the presses for it,
 * which share one shortest gap across both fingers and the right button.
 */
#include "playtest/autopilot/Autopilot.h"

#include <set>

#include "actors/hero/PlayerController.h"
#include "actors/skills/PlayerSkillController.h"
#include "engine/input/Input.h"
#include "playtest/session/Screen.h"
#include "run/flow/GameManager.h"
#include "ui/panels/UIManager.h"

namespace {

constexpr float shortestPressGap = 1.0f / 6;
constexpr int turnsAhead = 11;
constexpr int turnsInLapse = 6;
constexpr std::size_t plansKept = 32;
constexpr int turnsBetweenMashes = 4;
constexpr int turnsOfClimb = 6;
constexpr float cruiseHeight = 0.5f;
/// How close ahead, and how far above or below its body, something makes the flier dash.
constexpr float dashReach = 3;
constexpr float dashBand = 0.5f;

Vec2 Side(bool flies) {
    return *Screen::NamedPoint(flies != UIManager::Instance().IsSwitching() ? "left" : "right");
}

bool IsRunLive() {
    const GameManager* game = GameManager::Existing();
    return game && game->IsGameStarted() && game->Player && !TheHero().IsDead() && !UIManager::Instance().isPaused;
}

}  // namespace

void Thumbs::Tick(float seconds) {
    sincePress += seconds;
    // The tap ends by itself, but the flying thumb stays down, as a flight lasts while it is held.
    if (sincePress <= Finger::tapSeconds) return;
    tapping.Lift();
    SetRightButton(false);
}

void Thumbs::Do(Act act) {
    if (act == Act::Coast || act == Act::Dash) flying.Lift();
    // The ceiling, a bounce or a hit ends a flight under the thumb, and it takes a new press to fly again.
    if (act == Act::Fly && !(flying.IsDown() && (TheHero().IsRising() || TheHero().IsDashing())))
        Press(flying, Side(true));
    if (act == Act::Dash || act == Act::DashUp) isMouse ? ClickRight() : Press(tapping, Side(false));
}

void Thumbs::TapSkill() {
    const auto button = Screen::TouchablePoint("SkillBar");
    // Tested before the flying press is lifted, so that a flight is not dropped for a tap that
    // Press would refuse.
    if (!button || sincePress < shortestPressGap) return;
    if (isMouse) flying.Lift();
    Press(tapping, *button);
}

void Thumbs::Lift() {
    flying.Lift();
    tapping.Lift();
    SetRightButton(false);
}

void Thumbs::Press(Finger& finger, Vec2 pixel) {
    if (sincePress < shortestPressGap) return;
    sincePress = 0;
    finger.Lift();
    finger.Press(pixel);
}

void Thumbs::ClickRight() {
    if (sincePress < shortestPressGap) return;
    sincePress = 0;
    SetRightButton(true);
}

void Thumbs::SetRightButton(bool down) {
    if (std::exchange(isRightDown, down) != down) TheInput().Push(KeyEvent{rightMouseButton, down});
}

void Pilot::Tick(float seconds) {
    thumbs.Tick(seconds);
    if (!IsRunLive()) return thumbs.Lift();
    turnLeft -= seconds;
    // Takes the turn on the frame nearest to its time: with frames of 0.02, one due in 0.008 is
    // taken now. The remainder is carried over, so turns do not drift.
    if (turnLeft > seconds / 2) return;
    turnLeft += Forecast::turnSeconds;
    TakeTurn();
}

void Autopilot::TakeTurn() {
    const Act best = Plan(), asBefore = decided.back() == Act::Fly ? Act::Fly : Act::Coast;
    // An act waits behind those already decided, which gives the pilot its reaction time. One goes
    // in and one comes out, so the length stays the same, and it must start with at least one act.
    decided.push_back(IsDistracted() ? asBefore : best);
    thumbs.Do(decided.front());
    decided.pop_front();

    const bool hasSkill = style.usesSkill && PlayerSkillController::Instance().State() == ESkillState::Full;
    turnsWithSkill = hasSkill ? turnsWithSkill + 1 : 0;
    // The skill is noticed late too, after as many turns as a newly planned act waits.
    if (turnsWithSkill > std::ssize(decided) && decided.front() == Act::Coast) thumbs.TapSkill();
}

bool Autopilot::IsDistracted() {
    if (turnsDistracted > 0) {
        --turnsDistracted;
    } else if (random.Value() < style.lapses) {
        // The turn that sets this counts too, so a lapse lasts six turns, and the one after it is
        // attentive without a new draw.
        turnsDistracted = turnsInLapse;
    }
    return turnsDistracted > 0;
}

Act Autopilot::Plan() {
    struct Idea {
        Forecast forecast;
        Act first;
    };
    const std::vector<Thing> things = sight.Look();
    std::vector<Idea> ideas{{Forecast(TheHero(), things, style), Act::Coast}};
    // The waiting acts will be done whatever is chosen now, so the search starts after them.
    for (const Act act : decided) ideas[0].forecast.Play(act);

    // A beam search: each turn, try every act on the best few ideas that differ from each other.
    for (int turn = 0; turn < turnsAhead; ++turn) {
        std::vector<Idea> grown;
        for (const Idea& idea : ideas) {
            for (const Act act : {Act::Coast, Act::Fly, Act::Dash, Act::DashUp}) {
                if (!idea.forecast.Allows(act)) continue;
                grown.push_back({idea.forecast, turn == 0 ? act : idea.first});
                grown.back().forecast.Play(act);
            }
        }
        // Stable, so that ideas of equal worth stay in the order in which they were tried.
        std::ranges::stable_sort(grown, std::greater(), [](const Idea& idea) { return idea.forecast.Worth(); });
        std::set<int> seen;
        ideas.clear();
        // The best come first, so of ideas with the same likeness the best is kept.
        for (const Idea& idea : grown)
            if (ideas.size() < plansKept && seen.insert(idea.forecast.Likeness()).second) ideas.push_back(idea);
    }
    return ideas.front().first;
}

void RandomPilot::TakeTurn() {
    constexpr float changeChance = 0.2f, dashChance = 0.2f;
    if (random.Value() < changeChance) flies = !flies;
    const bool dashes = random.Value() < dashChance;
    thumbs.Do(dashes ? (flies ? Act::DashUp : Act::Dash) : (flies ? Act::Fly : Act::Coast));
}

void MasherPilot::TakeTurn() {
    thumbs.Do(++turns % turnsBetweenMashes == 0 ? Act::Dash : Act::Coast);
}

void AirMasherPilot::TakeTurn() {
    if (climbLeft == 0 && TheHero().IsGrounded()) climbLeft = turnsOfClimb;
    if (climbLeft > 0) {
        --climbLeft;
        // Dashes count anew from the end of the climb, so the first comes on the fourth turn after
        // it, unless the hero is grounded by then and climbs again.
        turns = 0;
        return thumbs.Do(Act::Fly);
    }
    thumbs.Do(++turns % turnsBetweenMashes == 0 ? Act::Dash : Act::Coast);
}

void FlierPilot::TakeTurn() {
    const PlayerController& hero = TheHero();
    const Rect body = hero.Bounds();
    const bool climbs = body.Center().y < cruiseHeight;
    const auto isMet = [&body](const Thing& thing) {
        const bool isWorthDashing = thing.kind != Thing::Kind::Coin && thing.kind != Thing::Kind::Spring;
        // For a body from 0 to 1, this takes things whose left edge lies between 0 and 4.
        return isWorthDashing && thing.box.min.x > body.min.x && thing.box.min.x < body.max.x + dashReach &&
               thing.box.max.y > body.min.y - dashBand && thing.box.min.y < body.max.y + dashBand;
    };
    const std::vector<Thing> things = sight.Look();
    const bool dashes = !hero.IsDashing() && std::ranges::any_of(things, isMet);
    thumbs.Do(dashes ? (climbs ? Act::DashUp : Act::Dash) : (climbs ? Act::Fly : Act::Coast));
}
