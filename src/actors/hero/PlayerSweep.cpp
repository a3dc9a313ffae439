/*
 * Casts the hero's right-hand probes along this frame's motion to settle what gets hit and how far
 * the hero may move. Meet handles a single hit and may change the move, while RobotToCrash decides
 * whether a robot counts as struck. Robots, shields and the recoil from bubbles are only noted in
 * the Sweep and dealt with after the last probe, because they depend on what all the probes met.
 */
#include "actors/hazards/EnemyController.h"
#include "actors/hazards/Impacts.h"
#include "actors/hero/PlayerController.h"
#include "actors/pickups/PowerupController.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "run/tiles/PitController.h"

namespace {

/// How far the hero sinks into a bubble that stops it.
constexpr float bubbleGive = 0.1f;
/// How far below a shielded robot the hero's feet must be for a strike from beneath.
constexpr float underStrikeDepth = 0.2f;

}  // namespace

/// What one frame's sweep has met so far.
struct PlayerController::Sweep {
    float move = 0;
    Vec2 direction{0, 0};
    std::vector<const SceneObject*> bubbles;
    bool pushesBubble = false;
    EnemyController* robot = nullptr;
    PitController* shield = nullptr;
};

float PlayerController::CrashSweep(float step, float speed) {
    Sweep sweep;
    sweep.move = step * speed;
    for (const Ref<SceneObject>& probe : rights) {
        // Read anew for each probe, so a velocity changed by an earlier hit already counts for the
        // next one.
        const Vec2 motion = rigid->Velocity() + Vec2(speed, 0);
        const float reach = step * glm::length(motion);
        sweep.direction = Normalized(motion);
        const RayHit hit = Cast(probe->Position(), sweep.direction,
                                reach + (IsDashStopping() ? 0 : config->raycastExtra), sweepLayers);
        if (!hit) continue;
        // Platforms and "HitAway" objects react anywhere along the ray, including the extra
        // length. Everything else must lie within this frame's reach: with a step of 0.02 s at
        // speed 10 and no vertical motion, that is 0.2.
        if (hit.Object().tag == "Platform")
            HitPlatformTile(*hit.collider);
        else if (hit.Object().tag == "HitAway")
            Break(hit.Object());
        else if (hit.distance <= reach)
            Meet(hit, sweep);
    }
    // A shield guards only a robot that no probe got round to.
    if (sweep.robot)
        sweep.robot->HitDashingPlayer(*this);
    else if (sweep.shield)
        sweep.shield->HitPlayer();
    if (sweep.pushesBubble) Backlash();
    return sweep.move;
}

void PlayerController::Meet(const RayHit& hit, Sweep& sweep) {
    SceneObject& object = hit.Object();
    if (object.tag == "Spring") {
        BounceOffSpring(object);
        sweep.move = 0;
    } else if (object.tag == "CoinTile") {
        // Several probes can meet the same bubble in one sweep, but it must be hit only once.
        if (std::ranges::count(sweep.bubbles, &object) > 0) return;
        sweep.pushesBubble = HitCoinTile(object);
        sweep.bubbles.push_back(&object);
        // The hit distance lies along the slanted ray, so only its horizontal part counts: 0.5
        // along (0.8, 0.6) gives 0.4, plus 0.1 of give, a move of 0.5.
        sweep.move = sweep.direction.x * hit.distance + bubbleGive;
    } else if (object.tag == "Pit") {
        PitController* pit = object.Get<PitController>();
        // A shield waits until the sweep ends, since a robot found by another probe takes
        // precedence. Other pits act at once.
        if (pit && Contains(object.name, "Shield"))
            sweep.shield = pit;
        else if (pit)
            pit->HitPlayer();
    } else if (object.tag == "Powerup") {
        if (PowerupController* star = object.Get<PowerupController>()) star->HitPlayer(*this);
    } else if (object.tag == "Respawn" && !IsHurting()) {
        if (EnemyController* robot = RobotToCrash(hit)) sweep.robot = robot;
    } else if (object.tag == "Laser" && (IsBurst() || isGiant)) {
        PutOutLaser(object, EDestructReason::Burst);
    }
}

EnemyController* PlayerController::RobotToCrash(const RayHit& hit) const {
    const float robotBottom = hit.collider->Bounds().min.y;
    // A hero whose top is no higher than the robot's underside slips beneath it, unless rising or
    // powered up.
    const bool passesUnder = !IsPowerup() && !IsRising() && Bounds().max.y <= robotBottom;
    EnemyController* robot = hit.Object().Get<EnemyController>();
    // Hits on any collider other than the robot's own `col` do not count.
    if (passesUnder || !robot || robot->col.Get() != hit.collider) return nullptr;
    if (!robot->shieldLeft) return robot;

    const bool strikesFromBelow =
        hit.point.y <= hit.Object().Position().y && Bounds().min.y <= robotBottom - underStrikeDepth;
    // Rising is tested first, so even a powered-up hero who rises must strike a shielded robot
    // from below. With its underside at 3, the feet must be at 2.8 or lower and the hit no higher
    // than the robot's position.
    return (IsRising() ? strikesFromBelow : IsPowerup()) ? robot : nullptr;
}
