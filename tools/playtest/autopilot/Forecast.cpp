/*
 * Plays the hero's next moves ahead without touching the hero, so that plans can be compared by
 * their worth. The constructor copies the hero's present state, and each Play applies one act for
 * a turn of 0.1 s, cut into three steps that move the body and settle what it meets. Gains and
 * harm add up in one sum, and a thing that has been taken is marked as spent. Allows has to be
 * asked before Play, which does not refuse an act.
 */
#include "playtest/autopilot/Forecast.h"

#include "actors/hero/PlayerController.h"

namespace {

using Kind = Thing::Kind;

// content/chunks/MOVES.md, as a player comes to feel it.
constexpr Vec2 bodySize{0.9f, 1.4f};
constexpr float ground = -5, ceiling = 5;
constexpr float gravity = 22, fastestFall = 14, thrust = 46, fastestClimb = 8.25f;
constexpr float dashSeconds = 0.24f, crashAfterDash = 0.05f, cooldownSeconds = 0.25f;
constexpr float stepUp = 1.05f, duckDown = 0.7f, burstRange = 1;
constexpr float springSpeed = 11.9f, stompSpeed = 8.5f, bubbleBacklash = 2.5f;

constexpr int stepsPerTurn = 3;
constexpr float patience = 0.7f;   // What a gain a second away is worth, against one now.
constexpr float wariness = 0.25f;  // The room that is given to what hurts.
constexpr float pressEffort = 0.05f;

// A bouncing box that has passed the ground or the ceiling is mirrored back by twice its
// overshoot: a bottom at -5.5 is 0.5 too low and moves up 1, to -4.5. Only one bounce is reckoned
// with.
Rect BoxAt(const Thing& thing, float time) {
    const Rect box = thing.box.Moved(thing.velocity * time);
    if (!thing.bounces) return box;
    const float overshoot = std::min(box.min.y - ground, 0.0f) + std::max(box.max.y - ceiling, 0.0f);
    return box.Moved({0, -2 * overshoot});
}

}  // namespace

void Style::Describe(Type<Style>& type) {
    type.Field("coins", &Style::coins).Field("crates", &Style::crates).Field("bubbles", &Style::bubbles);
    type.Field("robots", &Style::robots).Field("missiles", &Style::missiles).Field("drums", &Style::drums);
    type.Field("stars", &Style::stars).Field("springs", &Style::springs).Field("stomps", &Style::stomps);
    type.Field("bursts", &Style::bursts).Field("crossings", &Style::crossings).Field("dashes", &Style::dashes);
    type.Field("dashups", &Style::dashups).Field("flying", &Style::flying).Field("hurts", &Style::hurts);
    type.Field("lapses", &Style::lapses).Field("usesSkill", &Style::usesSkill);
}

// The later timers are worked out from dashLeft, so it must stay declared before them. A slowed
// hero is taken to run at normal speed, and a giant cannot be hurt for the first second.
Forecast::Forecast(const PlayerController& hero, std::span<const Thing> things, const Style& style)
    : things(things),
      style(&style),
      position(hero.Bounds().Center()),
      startX(position.x),
      climb(hero.SpeedY()),
      runSpeed(hero.NormalSpeed() * std::max(hero.SpeedModifier(), 1.0f)),
      dashSpeed(hero.DashSpeed() * hero.WindModifier()),
      dashLeft(hero.DashTimer()),
      crashLeft(hero.IsDashing() ? dashLeft + crashAfterDash : 0),
      cooldownLeft(hero.IsDashing() ? dashLeft + cooldownSeconds : hero.DashCDTimer()),
      safeLeft(hero.IsGiant() ? 1 : 0),
      isFlying(hero.IsFloating()),
      isDashingUp(hero.IsDashup()),
      isPowered(hero.IsPowerup()),
      canFly(hero.CurrAction() == ETutorialAction::Any) {}

// Flying on is no new press, so it needs no rest. An upward dash starts only from flight.
bool Forecast::Allows(Act act) const {
    if (act == Act::Coast) return true;
    if (act == Act::Fly) return canFly && (isFlying || !hasJustPressed);
    return !hasJustPressed && !isPowered && cooldownLeft <= 0 && (act == Act::Dash || isFlying);
}

void Forecast::Play(Act act) {
    const bool dashes = act == Act::Dash || act == Act::DashUp,
               flies = canFly && (act == Act::Fly || act == Act::DashUp);
    hasJustPressed = dashes || (flies && !isFlying);
    if (hasJustPressed) worth -= pressEffort;
    if (flies) worth += style->flying;
    // Starting to fly cancels a fall, and letting go cancels a climb but keeps a fall: 6 becomes
    // 0, while -6 stays.
    if (std::exchange(isFlying, flies) != flies) climb = flies ? 0 : std::min(climb, 0.0f);
    if (dashes && cooldownLeft <= 0) StartDash(flies);

    for (int step = 0; step < stepsPerTurn; ++step) {
        const Rect before = Body();
        Move(turnSeconds / stepsPerTurn);
        // This rough reach must stay wider than the margins that Meet and MeetCrate add, 0.25 and
        // 0.15, or they would miss things.
        const Rect reach = before.Union(Body()).Grown({0.4f, 0.4f});
        for (std::size_t i = 0; i < things.size(); ++i) {
            const Rect box = BoxAt(things[i], time);
            if (box.Overlaps(reach) && !spent[i]) Meet(i, box, before);
        }
    }
}

// Packs the state into one number: half units of height, steps of 2 units run, and two flags.
// Height stays below 32, as the body's centre keeps between -4.3 and 4.3. Four units on at y = 0,
// flying and ready to dash, gives ((2 * 32 + 10) * 2 + 1) * 2 = 298. The climbing speed is left
// out.
int Forecast::Likeness() const {
    const int height = RoundToInt((position.y - ground) * 2), distance = RoundToInt((position.x - startX) / 2);
    return ((distance * 32 + height) * 2 + isFlying) * 2 + (cooldownLeft > 0);
}

// All three timers count from the start of the dash, so the next one can come after 0.49 s.
void Forecast::StartDash(bool upward) {
    isDashingUp = upward;
    dashLeft = dashSeconds;
    crashLeft = dashSeconds + crashAfterDash;
    cooldownLeft = dashSeconds + cooldownSeconds;
    worth += style->dashes + (upward ? style->dashups : 0);

    const Rect justAhead = Body().Moved({burstRange, 0});
    for (const Thing& thing : things) {
        const bool bursts = thing.kind == Kind::Crate || thing.kind == Kind::Robot || thing.kind == Kind::Bubble;
        // One thing within reach is enough: the bonus is paid once for a dash, however many would
        // burst.
        if (bursts && BoxAt(thing, time).Overlaps(justAhead)) return void(worth += style->bursts);
    }
}

void Forecast::Move(float seconds) {
    // The dash may end within a step. Its 0.24 s fill seven steps and 0.007 s of the eighth, and
    // the rest of that step is run at normal speed.
    const float boost = isPowered ? 2 : 1, dashing = std::clamp(dashLeft, 0.0f, seconds);
    if (dashing > 0) {
        climb = 0;
    } else if (isFlying) {
        climb = isPowered ? fastestClimb * boost : std::min(climb + thrust * seconds, fastestClimb);
    } else {
        climb = std::max(climb - gravity * (isPowered ? 1.5f : 1) * seconds, -fastestFall * boost);
    }
    position += Direction(isDashingUp ? 45 : 0) * dashSpeed * dashing + Vec2(runSpeed, climb) * (seconds - dashing);

    time += seconds;
    // Timers may fall below 0, so they are tested by sign and not for being exactly 0.
    for (float* timer : {&dashLeft, &crashLeft, &cooldownLeft, &safeLeft}) *timer -= seconds;
    if (Body().min.y < ground) StandOn(ground);
    // The ceiling ends the flight, so flying on costs a new press.
    if (Body().max.y > ceiling) {
        position.y = ceiling - bodySize.y / 2;
        climb = 0;
        isFlying = false;
    }
}

void Forecast::Meet(std::size_t index, const Rect& box, const Rect& before) {
    const Thing& thing = things[index];
    // Coins and stars are taken at the rough reach, without a closer test.
    if (thing.kind == Kind::Coin) return Take(index, style->coins);
    if (thing.kind == Kind::Star) return Take(index, style->stars);
    if (thing.kind == Kind::Crate) return MeetCrate(index, box, before);

    // The moment after a dash still breaks crates and robots, but only the dash itself turns a missile.
    const bool beatsIt = thing.kind == Kind::Missile ? dashLeft > 0 || isPowered : IsCrashing();
    // This relies on the order of Kind: what can hurt stands from Robot onwards.
    const bool isDangerous = thing.kind >= Kind::Robot && (!beatsIt || thing.hurtsDash);
    if (!box.Grown(Vec2(isDangerous ? wariness : 0)).Overlaps(before.Union(Body()))) return;
    const bool landsOnIt = before.min.y > box.max.y - 0.1f && !IsCrashing();
    // The hero is still above the robot but already within its margin. Without this wait a stomp
    // would count as a hurt before the feet arrive.
    if (landsOnIt && Body().min.y > box.max.y && thing.kind == Kind::Robot && !thing.hurtsStomp) return;

    switch (thing.kind) {
    case Kind::Drum: return Take(index, IsCrashing() ? style->drums : 0);
    case Kind::Spring: Take(index, style->springs); return Bounce(springSpeed);
    case Kind::Bubble:
        Take(index, IsCrashing() ? style->bubbles : landsOnIt ? style->stomps : style->hurts / 10);
        if (landsOnIt) return Bounce(stompSpeed);
        if (!isPowered) position.x -= bubbleBacklash;
        dashLeft = 0;
        return;
    case Kind::Hazard:
        if (isDangerous) return Hurt(index);
        // A dash that ends inside it has not crossed it.
        if (Body().min.x > box.max.x) Take(index, style->crossings);
        return;
    default: break;
    }
    // The hero's centre must be past the robot's front edge, or the landing counts as a hit.
    if (landsOnIt && thing.kind == Kind::Robot && !thing.hurtsStomp && position.x > box.min.x) {
        Take(index, style->stomps);
        return Bounce(stompSpeed);
    }
    if (isDangerous) return Hurt(index);
    Take(index, thing.kind == Kind::Robot ? style->robots : style->missiles);
    dashLeft = 0;
    crashLeft = std::min(crashLeft, crashAfterDash);
}

void Forecast::MeetCrate(std::size_t index, const Rect& box, const Rect& before) {
    const Rect body = Body();
    // The box is a little lower than the crate, so that standing on it is no overlap. The next
    // step's fall of about 0.024 exceeds the 0.02 and lands the hero again, which is why a crate
    // stood on is not spent.
    if (!box.Grown({0.15f, -0.02f}).Overlaps(body)) return;
    const float rise = box.max.y - body.min.y, drop = body.max.y - box.min.y;
    // The order matters: landing comes before breaking, so a dash along the top leaves the crate
    // whole, and only what cannot be climbed or ducked is a wall.
    if (before.min.y > box.max.y - 0.1f && !isPowered) return StandOn(box.max.y);
    if (IsCrashing()) return Take(index, style->crates);
    if (rise < stepUp && things[index].canClimb) return StandOn(box.max.y);
    if (before.max.y < box.min.y + 0.05f || (drop < duckDown && things[index].canDuck)) {
        position.y -= drop;
        climb = 0;
        isFlying = false;
        return;
    }
    Hurt(index);
}

void Forecast::Take(std::size_t index, float gain) {
    spent[index] = true;
    // Harm fades with time as gains do: at 0.5 s either counts 0.85 of its worth.
    worth += gain * Mix(1.0f, patience, time);
}

void Forecast::Hurt(std::size_t index) {
    Take(index, safeLeft > 0 || isPowered ? 0 : style->hurts);
    if (safeLeft <= 0) safeLeft = 0.1f;  // A wall hurts once, not once for each crate.
}

void Forecast::Bounce(float speed) {
    // The dash has to end here, since Move would set the climb back to 0 while it lasts.
    climb = speed;
    isFlying = false;
    dashLeft = 0;
}

void Forecast::StandOn(float height) {
    position.y = height + bodySize.y / 2;
    // Only a fall is stopped, so a bounce from the same step is kept.
    climb = std::max(climb, 0.0f);
}

Rect Forecast::Body() const {
    return Rect::Around(position, bodySize);
}
