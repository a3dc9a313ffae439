/*
 * Moves the hero frame by frame and finds out what is under and over the body. Vertical motion
 * goes through the body's velocity, while horizontal motion is applied by translating the object,
 * so the body's own x velocity is kept at zero here. CheckCeiling leaves a flag that
 * UpdateVerticalSpeed reads. StepForward moves plainly or, when the hero is crashing through
 * things, by the distance that CrashSweep allows.
 */
#include "actors/effects/BoostController.h"
#include "actors/hazards/BulletController.h"
#include "actors/hero/PlayerController.h"
#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "run/audio/SoundManager.h"

namespace {

constexpr float groundProbeLength = 0.5f;
constexpr float touchingDistance = 0.1f;
constexpr float boostAfterPad = 0.7f;
constexpr float jetpackAcceleration = 45;
constexpr float maxFallSpeed = -14;
constexpr float ceilingRebound = -3;

}  // namespace

float PlayerController::Speed() const {
    if (IsBacklashing()) return knockback.Speed();
    return IsDashing() ? DashDistance() / config->dashDuration : currspeed;
}

// A modifier speeds up forward motion but weakens backward motion: with a modifier of 2, a speed
// of 6 becomes 12 and -6 becomes -3. Zero is handled first because the backward case divides by
// it.
float PlayerController::ModifiedSpeed() const {
    const float speed = Speed(), modifier = SpeedModifier();
    if (modifier == 0) return 0;
    return speed > 0 ? speed * modifier : speed / modifier;
}

float PlayerController::SpeedY() const {
    return rigid->Velocity().y;
}

void PlayerController::Freeze() {
    // The old modifier is kept in bakspeedmod, since zeroing it is what stops the hero.
    bakspeedmod = std::exchange(speedModifier, 0);
    DashTimerStop();
    dash.DropQueued();
    knockback.End();
    dash.EndCooldown();
    rigid->SetGravityScale(BaseGravityScale());
    if (IsFloating()) FloatStop();
}

// A negative vertical scale turns the hero over, and the ground and ceiling casts turn with it.
Vec2 PlayerController::Down() const {
    return Object().LocalScale().y > 0 ? down : up;
}

void PlayerController::CheckGround() {
    // Comes before the probes, because Treads may report a pad again during this same check.
    dash.LeavePad();
    RayHit ground;
    for (const Ref<SceneObject>& probe : bottoms) {
        const RayHit hit = Cast(probe->Position(), Down(), groundProbeLength, groundLayers);
        if (!hit || !Treads(hit)) continue;
        ground = hit;
        // Normally the first probe that finds ground ends the search. In power-up mode the loop
        // goes on over platforms, so that the tile under each further probe is hit too.
        if (hit.Object().tag != "Platform" || !IsPowerup()) break;
        HitPlatformTile(*hit.collider);
    }
    // Compares with the previous result, so Land runs only on touchdown. The flag must not be
    // overwritten before this.
    if (ground && !isGrounded) Land(*ground.collider, ground.point);
    isGrounded = static_cast<bool>(ground);
    animator->SetBool("Grounded", isGrounded);
}

// Tells whether a hit counts as ground. The probe ray is 0.5 long but ground must be nearer than
// 0.1, so a pad at 0.3 is already activated although the hero does not stand on it yet. A bullet
// may be stomped but is never ground.
bool PlayerController::Treads(const RayHit& hit) {
    SceneObject& object = hit.Object();
    if (Contains(object.name, "BoostTile")) {
        dash.TreadPad(boostAfterPad);
        if (BoostController* pad = object.Get<BoostController>()) pad->Activate();
    } else if (object.tag == "Bullet") {
        BulletController* missile = object.Get<BulletController>();
        const bool mayStomp = canStompMissile && !IsDashing() && !IsPowerup();
        if (mayStomp && missile && !missile->IsBumped() && !missile->IsDone()) StompMissile(*missile, hit.point);
        return false;
    }
    return hit.distance < touchingDistance;
}

void PlayerController::CheckCeiling() {
    // The outermost probes are left out. The list needs at least two entries for this range to be
    // valid, and with exactly two no ceiling is ever found.
    isCeilinged = std::any_of(tops.begin() + 1, tops.end() - 1, [this](const Ref<SceneObject>& probe) {
        const RayHit hit = Cast(probe->Position(), -Down(), touchingDistance, ceilingLayers);
        return hit && hit.Object().tag == "Ground";
    });
}

void PlayerController::UpdateVerticalSpeed() {
    flight.Accelerate(jetpackAcceleration * Time::Delta(), config->jetpackVelocity);

    // The first state that matches decides, so a rising dash climbs instead of staying level. Only
    // the last case, ordinary falling, is capped: -20 becomes -14.
    if (IsRising())
        SetVertical(JetpackSpeed(), 0);
    else if (IsPowerup())
        SetVertical(SpeedY(), BaseGravityScale());
    else if (IsDashing())
        SetVertical(0, 0);
    else if (IsBumping())
        SetVertical(SpeedY(), 0);
    else if (IsBacklashing())
        SetVertical(SpeedY(), BaseGravityScale() * knockback.GravityScale());
    else
        SetVertical(std::max(SpeedY(), maxFallSpeed), BaseGravityScale());

    // Runs after the choice above so that the rebound replaces the velocity just set.
    if (isCeilinged && !IsDashing()) BumpCeiling();
}

void PlayerController::BumpCeiling() {
    rigid->SetVelocity({0, ceilingRebound});
    SoundManager::Instance().Play(config->groundedSound);
    if (IsFloating()) FloatStop();
}

void PlayerController::SetVertical(float velocity, float gravityScale) {
    rigid->SetVelocity({0, velocity});
    rigid->SetGravityScale(gravityScale);
}

void PlayerController::StepForward(float speed) {
    lastMove = 0;
    if (IsBacklashing()) return StepBack(speed);
    if (!IsCrashing()) return MoveBy(Time::Delta() * speed);

    // A dash that ends within the frame is swept only for its remaining time: with 0.005 s left of
    // a 0.016 s frame, the step is 0.005 s.
    const float step = IsDashing() ? std::min(Time::Delta(), dash.Timer()) : Time::Delta();
    MoveBy(CrashSweep(step, speed));
    // This and the climb speed are read before SpendDash, which may end the dash and change both
    // answers.
    const bool climbs = IsDashing() && IsRising();
    const bool isFirstClimb = climbs && dash.TakeLateClimb(step);
    const float climbSpeed = JetpackSpeed();
    SpendDash(step);
    if (!climbs || IsDashing()) return;
    // After its first frame the body climbed all of each frame, the dash only `step` of this one.
    const float unclimbed = dash.Unclimbed();
    // Say nothing is unclimbed, the step is 0.005 s and the frame 0.016 s: the factor is -0.011 s,
    // so at a climb speed of 10 the hero is set back down by 0.11.
    SettleClimb(climbSpeed * (isFirstClimb ? unclimbed : unclimbed + step - Time::Delta()));
}

// Corrects the height by a signed distance. The cast starts from a top probe when going up and a
// bottom probe when going down, and an obstacle cuts the move to the distance of the hit.
void PlayerController::SettleClimb(float rise) {
    const Vec2 way = rise > 0 ? up : down;
    const Vec2 from = (rise > 0 ? tops : bottoms)[1]->Position();
    float distance = std::abs(rise);
    if (const RayHit hit = Cast(from, way, distance, ceilingLayers)) distance = hit.distance;
    Object().Translate(way * distance);
}

void PlayerController::MoveBy(float distance) {
    Object().Translate({distance, 0});
    lastMove += distance;
}
