/*
 * Sets up the hero and runs its frame. Each frame probes the ground and the ceiling, sets the
 * vertical speed, moves the hero forward and then steps the timers. The two directions are handled
 * apart: the rigid body carries the vertical motion, while forward motion is a translation through
 * `MoveBy`. Knock-back, dash, flight and zones keep their state in objects of their own, and the
 * order in which they are asked decides which one wins. `OnCreate` fills in the layer masks and
 * parts that the frame relies on.
 */
#include "actors/hero/PlayerController.h"

#include "actors/effects/BoostController.h"
#include "actors/hazards/BulletController.h"
#include "actors/skills/Launchers.h"
#include "core/base/Tag.h"
#include "core/events/MsgType.h"
#include "core/state/RuntimeData.h"
#include "core/tables/Res.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/animation/SpriteTrail.h"
#include "engine/audio/AudioSource.h"
#include "engine/base/Strings.h"
#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "run/flow/GameManager.h"
#include "run/tiles/CoinTile.h"
#include "sound/SoundManager.h"

AUTHORABLE(PlayerController);

namespace {

/// Whether the hero may not be moved into this.
bool IsObstacle(const SceneObject& object) {
    return object.tag == Tag::Platform || object.tag == Tag::Pit || object.tag == Tag::Ground;
}

constexpr float groundProbeLength = 0.5f;
constexpr float touchingDistance = 0.1f;
constexpr float boostAfterPad = 0.7f;
constexpr float jetpackAcceleration = 45;
constexpr float maxFallSpeed = -14;
constexpr float ceilingRebound = -3;

}  // namespace

Ref<PlayerController> CurrentHero() {
    // The run holds no other kind of hero.
    return static_cast<PlayerController*>(GameManager::Instance().Player.Get());
}

// Needs a hero in the run, since the reference is taken without a test; `CurrentHero` is the one
// to ask when there may be none.
PlayerController& TheHero() {
    return *CurrentHero();
}

PlayerController::PlayerController() = default;

Behaviour& PlayerController::WeaponOf(Weapon weapon) {
    if (weapon == Weapon::Fireball) return Object().Need<SkillFireball>();
    return Object().Need<SkillBomb2>();
}
PlayerController::~PlayerController() = default;

void PlayerController::Describe(Type<PlayerController>& type) {
    using P = PlayerController;
    type.Required("config", &P::config).Required("powerupConfig", &P::powerupConfig);
    type.Required("bottoms", &P::bottoms).Required("tops", &P::tops);
    type.Required("lefts", &P::lefts).Required("rights", &P::rights);
    type.Required("rd", &P::rd).Required("rigid", &P::rigid).Required("avatarRoot", &P::avatarRoot);
    type.Required("animator", &P::animator).Required("dashShieldAnim", &P::dashShieldAnim).Field("burst", &P::burst);
    type.Required("touchTheGroundFX", &P::touchTheGroundFX).Field("jetpackPS", &P::jetpackPS);
    type.Required("trailPresets", &P::trailPresets).Required("trailPresetsBurst", &P::trailPresetsBurst);
    type.Field("powerupAnimCurve", &P::powerupAnimCurve).Field("dashTrail", &P::dashTrailObject);

    type.Operation("Freeze", &P::Freeze).Operation("Unfreeze", &P::Unfreeze).Operation("RespawnAt", &P::RespawnAt);
    type.Operation("OnUpdateSpeedModifier", &P::OnUpdateSpeedModifier);
    type.Operation("Bump", &P::Bump).Operation("BumpEnd", &P::BumpEnd);
    type.Operation("PowerupFadeOut", &P::PowerupFadeOut).Operation("PlayAvatar", &P::PlayAvatar);
}

void PlayerController::OnCreate() {
    Physics::SetGravity({0, -config->defaultGravity});
    GameManager::Instance().bgm->SetPitch(1);
    currhp = config->maxhp;
    // Replaces the initial modifier in `HeroHurt` with the configured one.
    hurts.SetDamageMod(config->damageMod);

    groundLayers = Layers::Mask({"Platforms", "NoThrough", "Enemy", "Bullet"});
    ceilingLayers = Layers::Mask({"Platforms"});
    sweepLayers = config->dashRaycastLayer | Layers::Mask({"Enemy", "Powerup", "Default"});
    bubbleLayers = Layers::Mask({"NoThrough"});

    FindParts();
    InitAvatar();
    const std::string& configname =
        Res::Instance().resCharacterData->Get(RuntimeData::Instance().currCharacterID)->configname;
    spriteDefault = Res::Instance().GetSprite(configname + "stand");
    spriteDash = Res::Instance().GetSprite(configname + "dash");
}

void PlayerController::FindParts() {
    for (SpriteTrail* trail : rd->Object().GetAllInChildren<SpriteTrail>()) {
        if (trail->trailName == "Powerup") powerupTrail = trail;
        if (trail->trailName == "Dash") dashTrail = trail;
    }
    playerCol = Object().Need<CapsuleCollider>();
    // The first trigger circle found is the pickup range, so the order of the children matters if
    // there are several.
    for (CircleCollider* circle : Object().GetAllInChildren<CircleCollider>())
        if (!pickupCol && circle->IsTrigger()) pickupCol = circle;
    // `StretchPickup` scales from this stored radius, so stretching by 2 twice gives double the
    // radius, not four times. The hero must have a trigger circle for this to be read.
    pickupColRadius = pickupCol->Radius();
}

void PlayerController::OnStart() {
    Listen(MsgType::PickupReset, &PlayerController::OnPickupReset);
    Listen(MsgType::WindStart, &PlayerController::OnWindStart);
    Listen(MsgType::WindStop, &PlayerController::OnWindStop);
    Listen(MsgType::FlyEnable, &PlayerController::OnFlyEnable);
    Listen(MsgType::FlyDisable, &PlayerController::OnFlyDisable);
}

void PlayerController::OnFrame() {
    // Both probes come before `EveryFrame`, whose vertical step needs to know whether the hero
    // touches the ceiling.
    CheckGround();
    CheckCeiling();
    EveryFrame();
    playTime += Time::Delta();
}

void PlayerController::EveryFrame() {
    dash.SettleUpward();
    // A dash that waited for the cool-down starts first, or it would fall short by a whole frame of its speed.
    CheckDashCD();
    const float speed = ModifiedSpeed();
    UpdateVerticalSpeed();
    StepForward(speed);
    // Follows the move, so that the probes look for the bubble from where the hero now stands.
    CheckBump();

    // These timers step after the move, so a state that runs out in this frame has still counted
    // for the movement in it.
    hurts.StepInvincible(Time::Delta());
    dash.StepStopWindow(Time::Delta());
    coins.Step(Time::Delta());
    CheckPowerupTimer();
    CheckBounceTimer();
    dash.StepBoost(Time::Delta());
    if (zones.IsPastEnd(Position().x)) LeaveZones();

    UpdateAnimator(speed);
    UpdateJetpackFlame();
}

Rect PlayerController::Bounds() const {
    return playerCol->Bounds();
}

RayHit PlayerController::Cast(Vec2 origin, Vec2 direction, float length, LayerMask layers) const {
    return Physics::RayCast(origin, direction, length, layers, &Object());
}

bool PlayerController::IsFree(Vec2 origin, Vec2 direction, float length, std::string_view except) const {
    const RayHit hit = Cast(origin, direction, length, config->dashRaycastLayer);
    // Only platforms, pits and ground block the way; anything else that is hit counts as free. An
    // empty `except` is ruled out first because every name contains the empty string, which would
    // make each obstacle passable.
    return !hit || !IsObstacle(hit.Object()) || (!except.empty() && Contains(hit.Object().name, except));
}

void PlayerController::StretchProbes(float scale) {
    rights.front()->Parent()->SetLocalScale({1, scale});
}

void PlayerController::StretchPickup(float scale) {
    pickupCol->SetRadius(pickupColRadius * scale);
}

float PlayerController::Speed() const {
    // A knock-back outranks a dash, and its speed is negative. Otherwise a dash covers its
    // distance evenly: 3 units in 0.2 seconds make a speed of 15.
    if (IsBacklashing()) return knockback.Speed();
    return IsDashing() ? DashDistance() / config->dashDuration : currspeed;
}

float PlayerController::ModifiedSpeed() const {
    const float speed = Speed(), modifier = SpeedModifier();
    // A modifier of 0, which `Freeze` sets, stops the hero both ways and must not reach the
    // division below.
    if (modifier == 0) return 0;
    // A modifier of 2 turns a speed of 6 into 12 but a knock-back of -6 into -3, so what speeds
    // the run up also softens the throw back.
    return speed > 0 ? speed * modifier : speed / modifier;
}

float PlayerController::SpeedY() const {
    return rigid->Velocity().y;
}

void PlayerController::Freeze() {
    // A modifier of 0 is what holds the hero still; the previous one is kept in `bakspeedmod`.
    bakspeedmod = std::exchange(speedModifier, 0);
    DashTimerStop();
    // A waiting dash is dropped before the cool-down is ended, or it could start on a frozen hero.
    dash.DropQueued();
    knockback.End();
    dash.EndCooldown();
    rigid->SetGravityScale(BaseGravityScale());
    if (IsFloating()) FloatStop();
}

Vec2 PlayerController::Down() const {
    // A hero flipped by a negative vertical scale has its ground above it, so the ground and
    // ceiling probes swap directions together.
    return Object().LocalScale().y > 0 ? down : up;
}

void PlayerController::CheckGround() {
    dash.LeavePad();
    RayHit ground;
    for (const Ref<SceneObject>& probe : bottoms) {
        // The probes reach 0.5 although standing takes less than 0.1, so pads and missiles can
        // react shortly before the feet touch them.
        const RayHit hit = Cast(probe->Position(), Down(), groundProbeLength, groundLayers);
        if (!hit || !Treads(hit)) continue;
        ground = hit;
        // One foothold is enough, so the other probes are skipped. A powered-up hero on a platform
        // goes on instead and hits the platform under each probe that treads on one.
        if (hit.Object().tag != Tag::Platform || !IsPowerup()) break;
        HitPlatformTile(*hit.collider);
    }
    // `isGrounded` still holds the last frame's value here, so `Land` runs only on touching down.
    // Updating it first would suppress every landing.
    if (ground && !isGrounded) Land(*ground.collider, ground.point);
    isGrounded = static_cast<bool>(ground);
    animator->SetBool("Grounded", isGrounded);
}

bool PlayerController::Treads(const RayHit& hit) {
    SceneObject& object = hit.Object();
    if (Contains(object.name, "BoostTile")) {
        dash.TreadPad(boostAfterPad);
        if (BoostController* pad = object.Get<BoostController>()) pad->Activate();
    } else if (object.tag == Tag::Bullet) {
        BulletController* missile = object.Get<BulletController>();
        const bool mayStomp = canStompMissile && !IsDashing() && !IsPowerup();
        // Stomping is for a hero that neither dashes nor is powered up, and for a missile not yet
        // bumped or done. Stomped or not, a missile is no ground to stand on.
        if (mayStomp && missile && !missile->IsBumped() && !missile->IsDone()) StompMissile(*missile, hit.point);
        return false;
    }
    return hit.distance < touchingDistance;
}

void PlayerController::CheckCeiling() {
    // The first and last probes are left out, so grazing the ceiling with an edge doesn't count.
    // `tops` must hold at least two probes for this range to be valid.
    isCeilinged = std::any_of(tops.begin() + 1, tops.end() - 1, [this](const Ref<SceneObject>& probe) {
        const RayHit hit = Cast(probe->Position(), -Down(), touchingDistance, ceilingLayers);
        return hit && hit.Object().tag == Tag::Ground;
    });
}

void PlayerController::UpdateVerticalSpeed() {
    // Adds 0.9 in a frame of 0.02 seconds, and comes first so that the rise below already uses it.
    flight.Accelerate(jetpackAcceleration * Time::Delta(), config->jetpackVelocity);

    // The order is the priority: a dash while rising still climbs, and a powered-up hero keeps its
    // gravity even in a dash. Only the last case limits the fall, so a speed of -20 becomes -14
    // there.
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

    // Has to follow the cases above, which would overwrite the rebound.
    if (isCeilinged && !IsDashing()) BumpCeiling();
}

void PlayerController::BumpCeiling() {
    rigid->SetVelocity({0, ceilingRebound});
    SoundManager::Instance().Play(config->groundedSound);
    if (IsFloating()) FloatStop();
}

void PlayerController::SetVertical(float velocity, float gravityScale) {
    // The horizontal part is kept at 0 because `MoveBy` does the forward motion, and a speed of
    // the body would add to it.
    rigid->SetVelocity({0, velocity});
    rigid->SetGravityScale(gravityScale);
}

void PlayerController::StepForward(float speed) {
    // `MoveBy` adds to this, so it sums up the moves made from here until the next step.
    lastMove = 0;
    if (IsBacklashing()) return StepBack(speed);
    if (!IsCrashing()) return MoveBy(Time::Delta() * speed);

    // The last frame of a dash takes only what is left of it: with 0.005 seconds to go in a frame
    // of 0.016, the hero sweeps for 0.005.
    const float step = IsDashing() ? std::min(Time::Delta(), dash.Timer()) : Time::Delta();
    MoveBy(CrashSweep(step, speed));
    // The climb and its speed are read before `SpendDash`, which may end the dash and change what
    // these calls return.
    const bool climbs = IsDashing() && IsRising();
    const bool isFirstClimb = climbs && dash.TakeLateClimb(step);
    const float climbSpeed = JetpackSpeed();
    SpendDash(step);
    // Only the step in which a climbing dash ends has a height to settle.
    if (!climbs || IsDashing()) return;
    // After its first frame the body climbed all of each frame, the dash only `step` of this one.
    const float unclimbed = dash.Unclimbed();
    // With nothing unclimbed and a `step` of 0.005 in a frame of 0.016, the factor is -0.011 after
    // the first frame, so the hero is moved down by what the body climbed too far.
    SettleClimb(climbSpeed * (isFirstClimb ? unclimbed : unclimbed + step - Time::Delta()));
}

void PlayerController::SettleClimb(float rise) {
    const Vec2 way = rise > 0 ? up : down;
    const Vec2 from = (rise > 0 ? tops : bottoms)[1]->Position();
    float distance = std::abs(rise);
    // The correction stops at whatever it meets in the ceiling layers, so it isn't carried on into
    // a platform.
    if (const RayHit hit = Cast(from, way, distance, ceilingLayers)) distance = hit.distance;
    Object().Translate(way * distance);
}

void PlayerController::MoveBy(float distance) {
    Object().Translate({distance, 0});
    // Signed, so a step back lowers the sum.
    lastMove += distance;
}
